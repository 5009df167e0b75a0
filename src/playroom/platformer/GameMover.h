#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game::PlayRoom::Games::Platformer {

class Player;

// Scrolls the platformer's world to the left while the figure is in the air.
class GameMover : public plat::Component {
public:
    plat::Handle<Player> player;
    float speed = 1.0f; // world units per second
    glm::vec3 originPosition{0.0f};
    bool isMoving = false;

    void Init();
    void ResetToInitialPosition();
    void onFrame() override;
};

} // namespace game::PlayRoom::Games::Platformer
