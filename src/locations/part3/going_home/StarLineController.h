#pragma once

#include "platform/render/LineRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class StarMovement_GoingHome;

// A line of the constellation between two stars; it follows them wherever they are moved.
class StarLineController : public plat::Component {
public:
    plat::Handle<StarMovement_GoingHome> _star_1;
    plat::Handle<StarMovement_GoingHome> _star_2;

    void onStarted() override;
    void onFrame() override;
    void RefreshPoints();
    void SetPoint(int index, glm::vec2 position);

private:
    plat::Handle<plat::LineRenderer> _lineRenderer;
};

} // namespace game
