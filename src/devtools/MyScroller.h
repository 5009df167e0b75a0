#pragma once

#include "devtools/CellData.h"
#include "devtools/ScrollCell.h"
#include "platform/scene/Handle.h"
#include "platform/ui/DragScroll.h"
#include "ui/menus/PooledScrollView.h"

#include <vector>

namespace game {

// The developer scroll test's list: recycled cells over a drag-scroll controller.
class MyScroller : public PooledScrollView<CellData> {
public:
    plat::Handle<plat::DragScroll> scroller;
    plat::Handle<ScrollCell> cellPrefab;

    plat::GameObject* CellPrefab() const override { return cellPrefab ? &cellPrefab->gameObject() : nullptr; }
    void Initialize() override;
    void UpdateData(std::vector<CellData> items);
};

} // namespace game
