#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

// A dart and the local point on the board it flies to.
struct DartsSwipableItem_GoingHome {
    plat::Handle<plat::GameObject> Dart;
    glm::vec3 SwipeDestination{0.0f};
};

} // namespace game
