/*
 * Fetches the arcade's sound set from a location, passing null through.
 */
#include "locations/part1/arcade/LocArcade.h"

namespace game {

ArcadeSounds* arcadeSoundsOf(const Location* loc) {
    return loc ? loc->GetLocationSounds<ArcadeSounds>() : nullptr;
}

} // namespace game
