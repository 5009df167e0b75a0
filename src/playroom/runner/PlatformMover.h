#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace game::PlayRoom {

// Scrolls the ground, and the obstacles standing on it, to the left.
class PlatformMover : public plat::Component {
public:
    float speed = 4.0f; // world units per second

    bool isMoving = false;
    glm::vec3 originPos{0.0f};
    float _initialSpeed = 0.0f;

    void Init();
    void StartMoving() { isMoving = true; }
    void Stop() { isMoving = false; }
    void ResetToOriginPos();
    void SetSpeed(float s) { speed = s; }
    void ResetSpeedToDefault() { speed = _initialSpeed; }

    void onFrame() override;
};

} // namespace game::PlayRoom
