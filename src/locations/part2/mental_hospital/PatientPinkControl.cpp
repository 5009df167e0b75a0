/*
 * Answers touches and medicines with clips, and uses the end of each reaction clip to return to
 * idle. A touch closes the clicker and animEnded opens it again, so one flare-up must finish
 * before the next touch counts. Once the right medicine is given, the clicker stays closed.
 */
#include "locations/part2/mental_hospital/PatientPinkControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/anim/SkeletonAnimation.h"

namespace game {

void PatientPinkControl::onStarted() {
    if (plat::SkeletonAnimation* sk = anim.get()) {
        sk->setAnimation(0, IDLE, true);
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { animEnded(e); });
    }
    setShown(stars, false);
}

void PatientPinkControl::enableClicker(bool enable) {
    if (ClickCatcher* c = patientClicker.get()) {
        c->enableInteraction(enable);
    }
}

void PatientPinkControl::patientClicked() {
    ++clickCounter_;
    // Clicks 1 and 2 leave a remainder and give anger; click 3 gives fright, then 6, 9 and so on.
    if (clickCounter_ % 3 == 0) {
        playClip(anim, ANGRY_2, false);
        SoundManager::PlaySound(fearSound, 1.0f);
    } else {
        playClip(anim, ANGRY_1, false);
        SoundManager::PlaySound(angrySound, 1.0f);
    }
    enableClicker(false);
}

void PatientPinkControl::animEnded(const plat::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    // Only the short reactions lead back to idle; the happy clips are left out, so they keep
    // looping.
    if (name == ANGRY_1 || name == ANGRY_2 || name == NERVOUS) {
        playClip(anim, IDLE, false);
        // A wrong medicine may have cut his anger short: he takes touches again either way.
        enableClicker(!isRightMedicineGiven_);
    }
}

void PatientPinkControl::medicineRightPlaced() {
    isRightMedicineGiven_ = true;
    enableClicker(false);
    playClip(anim, HAPPY_STARS, true);
    SoundManager::PlaySound(loughSound, 1.0f);
    setShown(stars, true);
    setSpriteShown(stars, false); // his happy clip draws them
}

void PatientPinkControl::medicineWrongPlaced() {
    // After the right medicine a wrong one changes nothing, so he stays happy.
    if (!isRightMedicineGiven_) {
        playClip(anim, NERVOUS, false);
    }
}

void PatientPinkControl::starsCollected() {
    playClip(anim, HAPPY_IDLE, true);
}

} // namespace game
