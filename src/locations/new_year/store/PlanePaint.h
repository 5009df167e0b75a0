#pragma once

#include "interaction/drag/DragSlot.h"
#include "platform/scene/Handle.h"

namespace plat {
class SpriteRenderer;
}

namespace game {

// A paint pot (slot 0 red, 1 blue) or an area of the toy plane (2 and up) a brush is dropped on.
class PlanePaint : public DragSlot {
public:
    plat::Handle<plat::SpriteRenderer> Paint; // the area's colour, on its own object
    bool MustBeRed = false;
    bool IsNowRed = false;
    bool IsPainted = false;

    bool isPot() const { return slotID < 2; }
};

} // namespace game
