/*
 * Hides the location's content behind the first-entry scene and leaves it to that scene's two
 * callbacks to swap them. One shows the content and the other hides the first-entry scene, so the
 * two steps can come at different times.
 */
#include "locations/part2/power_plant/LocPowerPlant.h"

#include "locations/kit/SceneRefs.h"
#include "locations/part2/power_plant/FirstEnterControl.h"

namespace game {

void LocPowerPlant::Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
                         INarrativesProvider* narrativesProvider) {
    Location::Init(sfxData, dialogs, narrativesProvider);
    setShown(locationContainer, false);
    setShown(initialElectricContainer, true);
    FirstEnterControl* first = initialElectricContainer.get();
    // Without a first-entry scene nothing would call back, so the content is shown at once.
    if (!first) {
        setShown(locationContainer, true);
        return;
    }
    plat::Handle<LocPowerPlant> self(this);
    first->enableLocationCallback.add([self] {
        if (self) {
            setShown(self->locationContainer, true);
        }
    });
    first->disableFirstEnterContainerCallback.add([self] {
        if (self) {
            setShown(self->initialElectricContainer, false);
        }
    });
}

} // namespace game
