/*
 * Fills a location's text data with references into the "LocationTexts" table, each key starting
 * with the location's own name.
 */
#include "locations/kit/SceneParts.h"

#include "core/run/Location.h"

namespace game {

namespace {
plat::LocalizedString locationText(const Location& loc, const std::string& what) {
    return {"LocationTexts", std::string(toString(loc.locName())) + "_" + what};
}
} // namespace

void setSheriffSpeeches(Location& loc) {
    loc.locTextsData.sheriffSpeechAtStart = locationText(loc, "sheriffSpeechAtStart");
    loc.locTextsData.sheriffSpeechAtEnd = locationText(loc, "sheriffSpeechAtEnd");
}

// The item "Key" at a location named Barn gets the key "Barn_hint_Key"; a second call for the same
// item appends a second entry.
void addHint(Location& loc, const std::string& itemName) {
    loc.locTextsData.hintsData.push_back({itemName, locationText(loc, "hint_" + itemName)});
}

} // namespace game
