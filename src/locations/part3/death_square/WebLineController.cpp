/*
 * Writes and reads the two ends of a line, setting it to two points and flattening z to 0 on
 * write; a bad index is ignored.
 */
#include "locations/part3/death_square/WebLineController.h"

namespace game {

void WebLineController::SetPoint(int index, glm::vec3 position) {
    plat::LineRenderer* line = _lineRenderer.get();
    if (!line || index < 0 || index > 1) {
        return;
    }
    if (line->positionCount() != 2) {
        line->setPositionCount(2);
    }
    line->setPosition(index, {position.x, position.y, 0.0f});
}

// A missing line or point reads as the origin, which looks the same as a real point there.
glm::vec3 WebLineController::GetPosition(int index) const {
    const plat::LineRenderer* line = _lineRenderer.get();
    return line && index >= 0 && index < line->positionCount() ? line->position(index) : glm::vec3(0.0f);
}

} // namespace game
