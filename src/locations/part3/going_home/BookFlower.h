#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class ItemDefDrag_2;

// A pressed flower of the book: dropped on its page, it waits under the open book meanwhile.
struct BookFlower {
    plat::Handle<ItemDefDrag_2> Flower;
    plat::Handle<plat::GameObject> UnderBookPosition;
    glm::vec3 initialPos{0.0f}; // world, recorded at start
};

} // namespace game
