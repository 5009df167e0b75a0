#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
}

namespace game {

class ItemJoyStick;
class MiniPlayer;

// The test room's goal: turns the television on and hands over the joystick; the won game puts
// the joystick back and ends the location.
class ItemLastTvJumpTest : public ItemLastElementToFind {
public:
    static constexpr float END_DELAY = 1.0f;

    plat::Handle<plat::GameObject> miniGame;
    plat::Handle<ItemJoyStick> joyStick;
    plat::Handle<MiniPlayer> player;

    void activate() override;

private:
    void gameWon();

    bool isWon_ = false;
};

} // namespace game
