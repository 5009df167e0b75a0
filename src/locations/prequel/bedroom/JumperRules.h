#pragma once

#include <string_view>

namespace game {

// The platform jumper's rules on plain numbers: what a touch of the figure means, and where a
// sliding platform stands at a time.
struct JumperRules {
    enum class Contact {
        ignored,  // another tag, or a block touched from below or the side
        landed,   // on top of a platform: it rides along
        missed,   // the floor: the course starts again
        finished, // the flag
    };

    static Contact contact(std::string_view tag, float figureY, float blockY);
    // A triangle wave of |time x speed| with period 2: 0 -> 1 -> 0.
    static float slide(float time, float speed);
    // The platform's local x: from its origin out to two of its widths and back.
    static float platformX(float originX, float width, float time, float speed);
};

} // namespace game
