/*
 * Opens the recorder's flap on a double click and makes the cassette clickable, then plays the
 * opening clip through the audio source found on its own object in Initialize.
 */
#include "locations/part2/interrogation/ItemRecorder.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part2/interrogation/InterrogationSounds.h"
#include "platform/audio/AudioSource.h"

namespace game {

void ItemRecorder::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    setShown(flapClosed, true);
    setShown(flapOpened, false);
}

void ItemRecorder::doubleClicked() {
    ItemInter::doubleClicked();
    setShown(flapOpened, true);
    setShown(flapClosed, false);
    if (ItemDefClick* c = cassette.get()) {
        c->enableInteraction(true);
    }
    // The recorder gives up its own input, so the flap opens once and later clicks are left to the
    // cassette.
    enableInteraction(false);
    // Looked up at the time of use; with no location the clip is null.
    auto* sounds = location() ? location()->GetLocationSounds<InterrogationSounds>() : nullptr;
    SoundManager::shared().PlaySound(audioSource_.get(), sounds ? sounds->cassetteOpen : nullptr, false,
                                     0.0f);
}

} // namespace game
