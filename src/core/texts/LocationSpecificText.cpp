/*
 * Expands the header's entry list into a run-time table and builds the numbered keys of its
 * conversations.
 */
#include "core/texts/LocationSpecificText.h"

namespace game {

std::vector<LocationSpecificText::Entry> LocationSpecificText::entries() const {
    std::vector<Entry> out;
#define GAME_LST_LINE(name) out.push_back({#name, &name, nullptr});
#define GAME_LST_LIST(name, lines) out.push_back({#name, nullptr, &name});
    GAME_LOCATION_SPECIFIC_TEXT_ENTRIES(GAME_LST_LINE, GAME_LST_LIST)
#undef GAME_LST_LINE
#undef GAME_LST_LIST
    return out;
}

std::vector<plat::LocalizedString> LocationSpecificText::conversation(const char* name, int lines) {
    std::vector<plat::LocalizedString> out;
    // Keys count from 1 while the vector counts from 0: three lines give _1, _2 and _3 at indexes
    // 0 to 2.
    for (int i = 1; i <= lines; ++i) {
        out.push_back({TABLE, std::string(name) + "_" + std::to_string(i)});
    }
    return out;
}

} // namespace game
