/*
 * Makes the rows once at start, numbered from 0, and passes them to the list.
 */
#include "devtools/ScrollTestCanvas.h"

#include <vector>

namespace game {

void ScrollTestCanvas::onStarted() {
    std::vector<CellData> items;
    for (int i = 0; i < CELLS_COUNT; ++i) {
        items.push_back({i});
    }
    if (MyScroller* view = scrollView.get()) {
        view->UpdateData(std::move(items));
    }
}

} // namespace game
