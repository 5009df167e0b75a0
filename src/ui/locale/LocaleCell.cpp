/*
 * Shows one language in a carousel cell and runs its action when tapped. Refresh copies the data
 * into the cell, OnPositionUpdated restyles the cell as it moves and lets only the centred one be
 * tapped, and Clicked works from the stored copy, so it does nothing before the first Refresh.
 */
#include "ui/locale/LocaleCell.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace game {

void LocaleCell::Initialize() {
    CarouselCell<LocaleItemData>::Initialize();
    bindClick(button.get(), &LocaleCell::Clicked);
}

void LocaleCell::Refresh(const LocaleItemData& data) {
    gameObject().setName("LocLine: " + data.localeCode);
    itemData = data;
    if (plat::Text* t = localeNameTxt.get()) {
        t->setText(data.localeName);
    }
}

void LocaleCell::OnPositionUpdated(float position) {
    // At position 0.53 d is 0.06: the backing has alpha 0.14 and the cell counts as centred. At
    // 0.58 d is 0.16: alpha 0.04 is left, but the name is already in its plain style.
    const float d = std::abs(2.0f * position - 1.0f); // 0 in the middle
    if (plat::Image* b = bg.get()) {
        b->setColor(plat::Color{0.0f, 0.0f, 0.0f, std::max(0.0f, 0.2f - d)});
    }
    const bool centred = d < 0.1f;
    if (plat::Text* t = localeNameTxt.get()) {
        t->setColor(centred ? selectedColor : defColor);
        t->setFontSize(centred ? SELECTED_FONT_SIZE : DEFAULT_FONT_SIZE);
    }
    // Only the name in the middle takes a tap; the others, without a backing, are scrolled to.
    if (plat::Button* b = button.get()) {
        b->setInteractable(centred);
    }
}

void LocaleCell::UpdateContent(const LocaleItemData& data) {
    CarouselCell<LocaleItemData>::UpdateContent(data);
    plat::Log::line("Cell data: " + data.localeName);
}

void LocaleCell::Clicked() {
    if (!itemData) {
        return;
    }
    plat::Log::line("Clicked in cell: " + itemData->localeCode);
    // LocaleItemData::available leaves this action empty, and calling an empty std::function would
    // throw.
    if (itemData->OnClickedAction) {
        itemData->OnClickedAction(*itemData);
    }
}

} // namespace game
