#pragma once

#include "platform/scene/Action.h"
#include "platform/ui/DragScroll.h"

#include <glm/glm.hpp>

namespace plat {
class Component;
}

namespace game {

// What a carousel shares with each of its cells.
struct CarouselContext {
    float CarouselSize = 0.0f; // the cell container's size along the scroll axis
    glm::vec2 CellSize{0.0f};
    plat::DragScroll::Direction ScrollDirection = plat::DragScroll::Direction::Horizontal;
    plat::Action<plat::Component*> CarouselCellInstantiated;
    plat::Action<plat::Component*> CarouselCellRefreshed;
    plat::Action<plat::Component*, bool> CarouselCellVisibilityChanged;
};

} // namespace game
