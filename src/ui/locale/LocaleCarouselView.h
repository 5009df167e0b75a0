#pragma once

#include "ui/locale/LocaleCell.h"
#include "ui/locale/LocaleItemData.h"
#include "ui/menus/SnapCarouselView.h"

namespace game {

// The language carousel: the languages in LocaleCell cells, one at the centre.
class LocaleCarouselView : public SnapCarouselView<LocaleItemData, LocaleCell> {};

} // namespace game
