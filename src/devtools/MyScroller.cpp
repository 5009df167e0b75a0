/*
 * Connects the drag controller to the recycled cells: its value moves the cells, and new data sets
 * both the contents and the controller's item count.
 */
#include "devtools/MyScroller.h"

#include "platform/log/Log.h"

#include <string>

namespace game {

void MyScroller::Initialize() {
    if (plat::DragScroll* s = scroller.get()) {
        plat::Handle<MyScroller> self(this);
        s->setOnValueChanged([self](float p) {
            if (self) {
                self->UpdatePosition(p);
            }
        });
    }
}

void MyScroller::UpdateData(std::vector<CellData> items) {
    // Counted first, since items is moved from before the controller needs the number.
    const int count = static_cast<int>(items.size());
    plat::Log::line("itemsSource.Count: " + std::to_string(count));
    UpdateContents(std::move(items));
    if (plat::DragScroll* s = scroller.get()) {
        s->setTotalCount(count);
    }
}

} // namespace game
