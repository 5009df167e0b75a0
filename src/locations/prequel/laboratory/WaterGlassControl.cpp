/*
 * Drives the plant's animation through its stages: dripping from the start, filling once the glass
 * is placed, and a last loop once it is taken. The droplet sound hangs on the completion of the
 * drip loop, so it needs no timer and ends when another animation takes over.
 */
#include "locations/prequel/laboratory/WaterGlassControl.h"

#include "core/sound/SoundManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace game {

void WaterGlassControl::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    plat::SkeletonAnimation* plant = plantAnim.get();
    if (!plant) {
        return;
    }
    plant->setAnimation(0, DROP_IDLE, true);
    plat::Handle<WaterGlassControl> self(this);
    plant->onComplete.add([self](plat::TrackEntry& e) {
        // A looping animation completes on every pass, which gives one droplet sound per drip; the
        // name test keeps the glass animations silent.
        if (WaterGlassControl* c = self.get(); c && e.animationName() == DROP_IDLE) {
            SoundManager::shared().PlaySound(c->audioSource_.get(), c->dropletSound, false, 0.0f);
        }
    });
}

void WaterGlassControl::glassPlaced() {
    if (plat::SkeletonAnimation* plant = plantAnim.get()) {
        plant->setAnimation(0, DROP_IN_GLASS, false);
        // Queued behind the filling animation, which plays once, so the full glass loops only
        // after it ends.
        plant->addAnimation(0, IDLE_GLASS, true);
    }
}

void WaterGlassControl::glassCollected() {
    if (plat::SkeletonAnimation* plant = plantAnim.get()) {
        plant->setAnimation(0, IDLE_NO_GLASS, true);
    }
}

} // namespace game
