#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace game {

// One platform of the jumper's course, sliding out by two of its widths and back at its speed.
class Platform : public plat::Component {
public:
    float speed = 1.0f;
    float movingGap = 0.5f;
    glm::vec2 originPos{0.0f};
    glm::vec2 size{0.0f};
    bool isInitialized = false;
    bool isMoving = false;

    void onStarted() override;
    void onFrame() override;
    void init();
    void stopMoving() { isMoving = false; }
    void startMoving() { isMoving = true; }

private:
    float time_ = 0.0f;
};

} // namespace game
