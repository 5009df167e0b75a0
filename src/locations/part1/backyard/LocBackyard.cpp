/*
 * Fetches the backyard's sound set from a location, giving null for null.
 */
#include "locations/part1/backyard/LocBackyard.h"

namespace game {

BackyardSounds* backyardSoundsOf(const Location* loc) {
    return loc ? loc->GetLocationSounds<BackyardSounds>() : nullptr;
}

} // namespace game
