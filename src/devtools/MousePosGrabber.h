#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

// Developer shader test: a point walks the polyline of its points and hands the shader its place
// inside the rectangle of two corners ("_MP", each coordinate 0..1), a marker following it.
class MousePosGrabber : public plat::Component {
public:
    static constexpr const char* POSITION_PARAM = "_MP";
    static constexpr float START_DELAY = 1.0f;
    static constexpr glm::vec3 MARKER_REST{-10.0f, -10.0f, 0.0f};

    std::vector<plat::Handle<plat::GameObject>> pointsObjects;
    plat::Handle<plat::GameObject> leftBottom;
    plat::Handle<plat::GameObject> rightTop;
    plat::Handle<plat::GameObject> circle;
    float movingSpeed = 1.0f;

    glm::vec3 curPosition() const { return curPosition_; }
    bool isMoving() const { return moving_.isRunning(); }

    // p inside the rectangle, each coordinate clamped to 0..1 (0 across an empty side).
    static glm::vec2 Normalised(glm::vec2 p, glm::vec2 leftBottom, glm::vec2 rightTop);

    void onStarted() override;

private:
    plat::Routine move();
    void place(glm::vec3 p, glm::vec2 lb, glm::vec2 rt);

    plat::Handle<plat::SpriteRenderer> renderer_;
    glm::vec3 curPosition_{0.0f};
    plat::RoutineHandle moving_;
};

} // namespace game
