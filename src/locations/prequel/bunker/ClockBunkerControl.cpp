/*
 * Runs the fan from set down to done blowing. fanPlaced shows it idling unplugged, and the first
 * fanClicked starts plugIn, which plugs it in, blows the dust and web away and last enables the
 * clock. The routine is paced first by the end of the plug-in animation, then by the lengths of
 * the two sounds.
 */
#include "locations/prequel/bunker/ClockBunkerControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {
// A missing clip counts as 0 seconds, so it does not hold up the routine.
float lengthOf(const plat::AudioClipRef& clip) {
    return clip ? clip->duration() : 0.0f;
}
} // namespace

void ClockBunkerControl::onStarted() {
    audio_ = gameObject().getComponent<plat::AudioSource>();
}

void ClockBunkerControl::fanPlaced() {
    if (plat::SkeletonAnimation* fan = fanAnim.get()) {
        fan->gameObject().setActive(true);
        fan->setAnimation(0, IDLE_PLUG_OUT, true);
    }
}

void ClockBunkerControl::fanClicked() {
    // Plugged in once: a second click while it blows would start it all over.
    if (pluggedIn_ || !fanAnim) {
        return;
    }
    pluggedIn_ = true;
    startRoutine(plugIn());
}

plat::Routine ClockBunkerControl::plugIn() {
    if (plat::SkeletonAnimation* fan = fanAnim.get()) {
        // The reaction is set before the clip starts. The wait below also ends if the fan is gone,
        // or the clock would never be freed.
        clips_.once(*fan, PLUG_IN, [this] { plugInEnded_ = true; });
        fan->setAnimation(0, PLUG_IN, false);
    }
    co_await plat::WaitUntil{[this] { return plugInEnded_ || !fanAnim; }};
    SoundManager& sound = SoundManager::shared();
    sound.PlaySound(audio_.get(), plugInSound, false, 0.0f);
    co_await plat::WaitForSeconds{lengthOf(plugInSound)};
    sound.PlaySound(audio_.get(), fanSound, false, 0.0f);
    // One length serves both fade and wait: a 3 s sound gives a 3 s fade, and the two pictures are
    // switched off after it.
    const float blow = lengthOf(fanSound);
    if (plat::SkeletonAnimation* fan = fanAnim.get()) {
        fan->setAnimation(0, BLOW, true);
    }
    for (plat::SpriteRenderer* sr : {dust.get(), web.get()}) {
        if (sr) {
            fade(*sr, 0.0f, blow).setEase(plat::Ease::InQuad);
        }
    }
    co_await plat::WaitForSeconds{blow};
    for (plat::SpriteRenderer* sr : {dust.get(), web.get()}) {
        if (sr) {
            sr->gameObject().setActive(false); // blown away: nothing left over the clock
        }
    }
    if (plat::SkeletonAnimation* fan = fanAnim.get()) {
        fan->setAnimation(0, IDLE, true);
    }
    if (ItemDefClick* c = clock.get()) {
        c->enableInteraction(true);
    }
}

} // namespace game
