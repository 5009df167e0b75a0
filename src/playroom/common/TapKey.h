#pragma once

#include "platform/scene/Component.h"

namespace game::PlayRoom {

// On a desktop the space bar taps the game's button: the click target on this object is pressed
// as a touch would press it, only while it takes touches (shown, its collider on).
class TapKey : public plat::Component {
public:
    static constexpr const char* KEY = "Space";

    void onFrame() override;
};

} // namespace game::PlayRoom
