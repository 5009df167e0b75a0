/*
 * Runs the base location's initialisation and then resizes the first background; the resizer has
 * to be set before Init, which otherwise does just the base work.
 */
#include "locations/part2/fbi_storage/LocFBIStorage.h"

#include "core/run/LocationResizerV2.h"

namespace game {

void LocFBIStorage::Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
                         INarrativesProvider* narrativesProvider) {
    Location::Init(sfxData, dialogs, narrativesProvider);
    if (LocationResizerV2* r = firstBgResizer_.get()) {
        r->Resize();
    }
}

void LocFBIStorage::setFirstBgResizer(LocationResizerV2* resizer) {
    firstBgResizer_ = resizer;
}

} // namespace game
