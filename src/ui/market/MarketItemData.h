#pragma once

#include "platform/locale/LocalizedString.h"

#include <cstdint>

namespace game {

enum class MarketItemType : std::int32_t { SHOW_AD = 0 };

// One offer of the market: its kind, its texts (the description's "{0}" is the value) and amount.
struct MarketItemData {
    MarketItemType type = MarketItemType::SHOW_AD;
    plat::LocalizedString title;
    plat::LocalizedString description;
    int value = 0;
};

} // namespace game
