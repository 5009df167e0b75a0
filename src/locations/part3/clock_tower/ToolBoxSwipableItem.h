#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

// A tool in the tool box and where a swipe sends it out to.
struct ToolBoxSwipableItem {
    plat::Handle<ItemInter> ToolItemInter;
    glm::vec3 SwipeDestination{0.0f}; // local
};

} // namespace game
