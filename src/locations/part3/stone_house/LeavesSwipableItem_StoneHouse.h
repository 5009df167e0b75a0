#pragma once

#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class GameObject;
}

namespace game {

// One leaf over the skull and where a swipe sends it (local).
struct LeavesSwipableItem_StoneHouse {
    plat::Handle<plat::GameObject> Leave;
    glm::vec2 SwipeDestination{0.0f};
};

} // namespace game
