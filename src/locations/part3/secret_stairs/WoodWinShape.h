#pragma once

#include "platform/render/Sprite.h"

#include <glm/glm.hpp>

namespace game {

// A figure the wood cutting must make: the plank look that counts as it, and where and how big
// the finished piece lies on the bottom paper.
struct WoodWinShape {
    plat::Sprite WoodSprite;
    glm::vec3 ShapePosInBottomPaper{0.0f};
    glm::vec3 ShapeScaleInBottomPaper{1.0f};
};

} // namespace game
