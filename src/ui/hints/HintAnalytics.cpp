#include "ui/hints/HintAnalytics.h"

#include "core/run/Findable.h"
#include "core/run/Location.h"
#include "core/texts/HintData.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

namespace game::HintAnalytics {

namespace {
void event(std::string_view name, LocName loc, std::string_view item, std::string_view extra = {}) {
    if (extra.empty()) {
        plat::Log::line(fmt::format("ANALYTICS {} {} {}", name, toString(loc), item));
    } else {
        plat::Log::line(fmt::format("ANALYTICS {} {} {} {}", name, toString(loc), item, extra));
    }
}
} // namespace

void logHintUsed(LocName loc, std::string_view itemName) {
    event("hint_used", loc, itemName);
}
void logHintMarketOpened(LocName loc, std::string_view itemName) {
    event("hint_market_opened", loc, itemName);
}
void logHintMarketAction(LocName loc, std::string_view itemName, std::string_view action) {
    event("hint_market_action", loc, itemName, action);
}

const HintData* hintDataFor(const Location* loc, int itemIndex) {
    if (!loc || itemIndex < 0) {
        return nullptr;
    }
    const auto& all = loc->locTextsData.hintsData;
    const auto i = static_cast<std::size_t>(itemIndex);
    return i < all.size() ? &all[i] : nullptr;
}

std::string itemNameFor(const Location* loc, const Findable* findable) {
    if (!findable) {
        return "CLUE";
    }
    const HintData* data = hintDataFor(loc, findable->index());
    return data ? data->itemName : std::string();
}

} // namespace game::HintAnalytics
