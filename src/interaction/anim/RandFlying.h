#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/TweenRef.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

// Sends its object back and forth for ever along a smooth path through 20 random points on the
// edges of a rectangle (corners in the parent's local coordinates), at one unit a second.
class RandFlying : public plat::Component {
public:
    static constexpr int WAYPOINTS = 20;

    bool startMovingImmediately = false;
    glm::vec2 leftDownBound{0.0f};
    glm::vec2 rightTopBound{0.0f};

    void startMoving();
    const std::vector<glm::vec3>& waypoints() const { return waypoints_; }
    const plat::TweenRef& flight() const { return flight_; }

    void onStarted() override;

private:
    glm::vec3 borderPoint();

    std::vector<glm::vec3> waypoints_;
    plat::TweenRef flight_;
};

} // namespace game
