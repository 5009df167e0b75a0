/*
 * Cycles a lamp through brightness levels, one per lampClicked, and drives the light's material,
 * the light's alpha and the shadow's alpha from the same fraction. Start-up goes through
 * lampClicked too, so the dark state is set by the same code as the others.
 */
#include "locations/prequel/bedroom/MugShadowControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

namespace game {

void MugShadowControl::onStarted() {
    if (ItemInter* s = shadow.get()) {
        shadowSr_ = s->gameObject().getComponent<plat::SpriteRenderer>();
    }
    if (plat::SpriteRenderer* sr = shadowSr_.get()) {
        plat::Color c = sr->color();
        c.a = 0.0f;
        sr->setColor(c);
    }
    if (plat::SpriteRenderer* l = light.get()) {
        l->material().setFloat(BRIGHTNESS, 0.0f);
    }
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    // From -1 the call below arrives at step 0, so t is 0 and the lamp starts dark.
    iterationCounter = -1;
    lampClicked();
}

void MugShadowControl::lampClicked() {
    // The counter runs from 0 to 5 and wraps, as 5 + 1 is over IterationsCount. Step 2 gives t = 2
    // / 5 = 0.4.
    iterationCounter = iterationCounter + 1 > IterationsCount ? 0 : iterationCounter + 1;
    const float t = static_cast<float>(iterationCounter) / static_cast<float>(IterationsCount);
    plat::Log::line(fmt::format("T: {}", t));
    if (plat::SpriteRenderer* l = light.get()) {
        l->material().setFloat(BRIGHTNESS, t);
        plat::Color c = l->color();
        c.a = t;
        l->setColor(c);
    }
    if (plat::SpriteRenderer* sr = shadowSr_.get()) {
        plat::Color c = sr->color();
        c.a = t;
        sr->setColor(c);
    }
    ItemInter* s = shadow.get();
    if (!s || !s->isInitialized()) {
        return; // the start-up step, before the location has set its items up
    }
    // The shadow grows more visible with each step but can be found only at the last; wrapping to
    // 0 locks it again.
    const bool ready = iterationCounter == IterationsCount;
    s->enableInteraction(ready);
    SoundManager::shared().PlaySound(audioSource_.get(), ready ? shadowReadySound : lampClickSound, false,
                                     0.0f);
}

} // namespace game
