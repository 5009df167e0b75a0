#pragma once

#include <string_view>

namespace game::PlayRoom::Games::Platformer {

// The platformer figure's rules, without a scene: a tap jumps only from a platform and only while
// the run goes on; a contact with a platform is a landing (a point), one with the floor ends the
// run, and after that every contact is ignored.
class PlatformerRun {
public:
    enum class Contact { Nothing, Platform, Floor };

    static constexpr std::string_view PLATFORM_TAG = "Block";
    static constexpr std::string_view FLOOR_TAG = "Floor";

    bool IsJumping() const { return _jumping; }
    bool IsOver() const { return _over; }

    // A fresh figure standing at its start.
    void Reset() {
        _jumping = false;
        _over = false;
    }
    // True when the tap makes the figure jump.
    bool Tap();
    // What a contact with an object of this tag does.
    Contact Touch(std::string_view tag);

private:
    bool _jumping = false;
    bool _over = false;
};

} // namespace game::PlayRoom::Games::Platformer
