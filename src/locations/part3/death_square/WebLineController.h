#pragma once

#include "platform/render/LineRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

// One drawn segment of the square's drawing puzzles: a line of two points, its start (0) and
// its end (1), in world space.
class WebLineController : public plat::Component {
public:
    plat::Handle<plat::LineRenderer> _lineRenderer;

    void SetPoint(int index, glm::vec3 position);
    glm::vec3 GetPosition(int index) const;
};

} // namespace game
