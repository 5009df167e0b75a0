/*
 * Shows a row's number and turns its list position into a height.
 */
#include "devtools/ScrollCell.h"

#include "platform/ui/RectTransform.h"

#include <string>

namespace game {

void ScrollCell::UpdateContent(const CellData& item) {
    if (plat::Text* t = label.get()) {
        t->setText(std::to_string(item.number));
    }
}

void ScrollCell::UpdatePosition(float position) {
    auto& rect = plat::RectTransform::of(gameObject());
    // The position is not clamped, so values outside 0..1 continue past the two ends.
    rect.setAnchoredPosition({rect.anchoredPosition().x, topY + (bottomY - topY) * position});
}

} // namespace game
