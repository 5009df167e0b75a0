#pragma once

#include "devtools/CellData.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"
#include "ui/menus/PooledScrollView.h"

namespace game {

// A row of the developer scroll test: shows its number, placed down the view by its position.
class ScrollCell : public PooledCell<CellData, NullContext> {
public:
    plat::Handle<plat::Text> label;
    // Anchored heights of a cell at position 0 and at position 1.
    float topY = 0.0f;
    float bottomY = 0.0f;

    void UpdateContent(const CellData& item) override;
    void UpdatePosition(float position) override;
};

} // namespace game
