/*
 * Rings on request, then plays the call once answered and reveals the handset when the call is
 * over. startRinging makes the phone clickable; the click leads to actionFinished, which silences
 * it and shows the speech. Collecting the handset later calls OnHandsetCollected, which changes
 * the animation a last time.
 */
#include "locations/part1/policeroom/ItemPhonePolice.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "locations/part1/policeroom/LocPoliceRoom.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "services/AnalyticsHelper.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

void ItemPhonePolice::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
}

void ItemPhonePolice::startRinging() {
    enableInteraction(true);
    if (skAnim) {
        skAnim->setAnimation(0, "ringing", true);
    }
    if (PoliceRoomSounds* sounds = policeRoomSoundsOf(location())) {
        SoundManager::shared().playLocationSound(audioSource_.get(), sounds->phoneRings, true);
    }
}

void ItemPhonePolice::actionFinished() {
    ItemDefClick::actionFinished();
    // Picked up: it stops ringing at once; the handset is left to take once the call is over.
    if (skAnim) {
        skAnim->setAnimation(0, "ringing2", true);
    }
    if (audioSource_) {
        // The ring was started as a loop, so it has to be stopped here by hand.
        audioSource_->stop();
    }
    AnalyticsHelper::logTutPhoneAnswered();
    // The narrative may finish after the phone is gone, so the callback holds a handle and tests
    // it before reaching for the handset.
    plat::Handle<ItemPhonePolice> self(this);
    auto callOver = [self] {
        if (ItemPhonePolice* phone = self.get(); phone && phone->phoneHandSet) {
            phone->phoneHandSet->gameObject().setActive(true);
        }
    };
    const LocationSpecificText* texts = location() ? location()->DialogTexts() : nullptr;
    if (phoneNarrative && texts) {
        phoneNarrative->Show(LocalExtension::ConvertToNarrative(texts->speechFromThePhone), callOver);
    } else {
        // With no cloud or no texts there is no call to wait for. The handset is shown at once, as
        // it could not be collected otherwise.
        callOver();
    }
}

void ItemPhonePolice::OnHandsetCollected() {
    if (skAnim) {
        skAnim->setAnimation(0, "ringing3", true);
    }
}

} // namespace game
