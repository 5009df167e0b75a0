#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class GameObject;
}

namespace game {

// Flies its object on a wobbling loop about a centre: an ellipse of horizontal semi-axis a whose
// vertical semi-axis swings between b1 and b2, speed laps a second, starting at phase period.
class HospitalFly : public plat::Component {
public:
    plat::Handle<plat::GameObject> centerTr; // read once, at start
    float a = 1.0f;
    float b1 = 5.0f;
    float b2 = 8.0f;
    float speed = 1.0f;
    float b_speed = 10.0f;
    float period = 0.0f;

    glm::vec2 center() const { return center_; }

    void onStarted() override;
    void onFrame() override;

private:
    glm::vec2 center_{0.0f};
    float timer_ = 0.0f;
};

} // namespace game
