#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace game::PlayRoom::Games::Platformer {

class Player;

// Brings the figure back to where it should stand after a landing, by moving the whole world it
// rides on: slowly to the left, faster to the right.
class PlayerPosKeeper : public plat::Component {
public:
    static constexpr float LEFT_SPEED = 1.0f; // world units per second

    plat::Handle<Player> player;
    plat::Handle<plat::GameObject> showPos;
    float moveSpeed = 2.0f; // to the right
    float checkArea = 0.1f;
    bool isMoving = false;

    void onStarted() override;
    void onFrame() override;
};

} // namespace game::PlayRoom::Games::Platformer
