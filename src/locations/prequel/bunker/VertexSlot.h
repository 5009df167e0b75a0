#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

namespace game {

class VertexChip;
class VertexGame;

// One place of the bunker's board: a click target that may hold a chip, grows a little while
// selected, and takes a chip pinned to it with a short move.
class VertexSlot : public ItemInter {
public:
    static constexpr float PIN_TIME = 0.3f;

    int slotIndex = 0;
    plat::Handle<VertexChip> chip; // the chip on it; the scene sets the starting ones
    float selectScaleFactor = 1.1f;
    plat::Handle<VertexGame> game; // whose solve keeps it off after a pin
    plat::Action<VertexSlot*> OnClicked;

    bool isSelected() const { return isSelected_; }
    VertexChip* attachedChip() const { return chip.get(); }
    int index() const { return slotIndex; }
    bool isBusy() const { return static_cast<bool>(chip); }

    void Initialize(Location* loc) override { ItemInter::Initialize(loc); }
    void clicked() override;
    void select();
    void deselect();
    void pinChip(VertexChip& c);
    VertexChip* unpinChip();

private:
    bool isSelected_ = false;
};

} // namespace game
