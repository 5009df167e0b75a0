#pragma once

#include "interaction/drag/ItemDefDrag_2.h"

namespace game {

// The instant camera: dragged anywhere over the scene and left where it is dropped; it snaps
// only onto the right spot, and can always be picked up again.
class PolaroidDrag : public ItemDefDrag_2 {
public:
    bool isPlaced() const override { return false; }
    void Initialize(Location* loc) override { ItemDefDrag_2::Initialize(loc); }
    void touchUpOutsideDestPlace() override { OnTouchUpOutsideArea.invoke(); }
    // Laid down, it goes back under what it carries (its shutter) and under the puzzles' screens.
    void touchUp(bool isDragged) override {
        ItemDefDrag_2::touchUp(isDragged);
        bringToCustomLayer(srs(), defLayerName(), defSortOrder());
    }
};

} // namespace game
