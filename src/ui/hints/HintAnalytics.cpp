/*
 * Finds an item's hint entry by its index in the location's text data and takes the analytics name
 * from it.
 */
#include "ui/hints/HintAnalytics.h"

#include "core/run/Findable.h"
#include "core/run/Location.h"
#include "core/texts/HintData.h"

namespace game::HintAnalytics {

const HintData* hintDataFor(const Location* loc, int itemIndex) {
    if (!loc || itemIndex < 0) {
        return nullptr;
    }
    const auto& all = loc->locTextsData.hintsData;
    // Negative indexes are gone by now; cast earlier, -1 would become a huge value.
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
