#pragma once

#include "interaction/drag/ItemDragToSlots.h"

#include <vector>

namespace game {

// A metal form dropped into its cutting slot, taken or not: the form lying there is sent home by
// the puzzle when the new one cuts.
class IronFormDragToSlots : public ItemDragToSlots {
public:
    std::vector<plat::Handle<DragSlot>> _slotsForMe;

    bool canPlaceInDestArea(plat::Transform*& targetTr) override;
    // Back home as after a drop outside its area, out of the slot it lay in.
    void ReturnOnInitialPlace();
};

} // namespace game
