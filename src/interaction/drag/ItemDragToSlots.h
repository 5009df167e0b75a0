#pragma once

#include "interaction/drag/DragSlot.h"
#include "interaction/drag/ItemDefDrag_2.h"

#include <vector>

namespace game {

// A piece dropped into the first free slot in reach; it can always be picked up again, which
// frees its slot at once.
class ItemDragToSlots : public ItemDefDrag_2 {
public:
    int itemID = 0;
    std::vector<plat::Handle<DragSlot>> slots;

    int ID() const { return itemID; }
    DragSlot* curSlot() const { return curSlot_.get(); }
    void setCurSlot(DragSlot* slot) { curSlot_ = slot; }

    bool isPlaced() const override { return false; }
    using ItemDefDrag_2::touchDown;
    void touchDown() override;
    void touchUpInsideDestArea(plat::Transform* targetTr) override;
    bool canPlaceInDestArea(plat::Transform*& targetTr) override;

private:
    plat::Handle<DragSlot> curSlot_;
};

} // namespace game
