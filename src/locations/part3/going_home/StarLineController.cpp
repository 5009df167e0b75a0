/*
 * Keeps a two-point line attached to a pair of stars by copying their positions into the line
 * renderer when it starts and on every frame.
 */
#include "locations/part3/going_home/StarLineController.h"

#include "locations/part3/going_home/StarMovement_GoingHome.h"
#include "platform/scene/GameObject.h"

namespace game {

void StarLineController::onStarted() {
    _lineRenderer = gameObject().getComponent<plat::LineRenderer>();
    if (plat::LineRenderer* line = _lineRenderer.get()) {
        // The two points must exist before RefreshPoints writes to indices 0 and 1.
        line->setPositionCount(2);
    }
    RefreshPoints();
}

void StarLineController::onFrame() {
    RefreshPoints();
}

// An end whose star is missing keeps its last position.
void StarLineController::RefreshPoints() {
    if (const StarMovement_GoingHome* star = _star_1.get()) {
        SetPoint(0, glm::vec2(star->transform().position()));
    }
    if (const StarMovement_GoingHome* star = _star_2.get()) {
        SetPoint(1, glm::vec2(star->transform().position()));
    }
}

void StarLineController::SetPoint(int index, glm::vec2 position) {
    if (plat::LineRenderer* line = _lineRenderer.get()) {
        // The stars' own z is dropped, so a star raised during a drag does not pull the line along
        // in depth.
        line->setPosition(index, {position.x, position.y, 0.0f});
    }
}

} // namespace game
