/*
 * Runs a strike as one routine: the bolt flickers, can be caught for a while, fades, and the cloud
 * is handed back. Collecting the bolt stops that routine wherever it stands and leaves the cloud
 * switched off.
 */
#include "locations/part3/battle/LightningControl.h"

#include "interaction/anim/Fade.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemDefDoubleClicked.h"
#include "locations/kit/SceneRefs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

// Gives null for a missing bolt as well as for one without a renderer, so callers test just the
// result.
plat::SpriteRenderer* rendererOf(const plat::Handle<ItemDefClick>& bolt) {
    ItemDefClick* b = bolt.get();
    return b ? b->gameObject().getComponent<plat::SpriteRenderer>() : nullptr;
}

} // namespace

void LightningControl::onStarted() {
    setShown(lightningBolt, false);
}

void LightningControl::OnCloudClicked() {
    if (_collected || _strike) {
        return;
    }
    if (ItemDefDoubleClicked* c = cloud.get()) {
        c->enableInteraction(false);
    }
    setShown(lightningBolt, true);
    _strike = startRoutine(strike());
}

plat::Routine LightningControl::strike() {
    ItemDefClick* bolt = lightningBolt.get();
    plat::SpriteRenderer* sr = rendererOf(lightningBolt);
    if (bolt) {
        bolt->enableInteraction(false);
    }
    if (sr) {
        sr->setEnabled(false);
        // The fade of a missed strike leaves the bolt transparent; white makes it visible again.
        sr->setColor(plat::Color::white());
    }
    // Off, on, off, on, off, on, a tenth of a second each; then it holds, on.
    for (int i = 1; i < FLICKERS; ++i) {
        co_await plat::WaitForSeconds{FLICKER};
        if (sr) {
            sr->setEnabled(i % 2 == 1);
        }
    }
    co_await plat::WaitForSeconds{FLICKER};
    if (sr) {
        sr->setEnabled(true);
    }
    if (bolt) {
        // Catching starts after six waits of 0.1 s, so 0.6 s into the strike.
        bolt->enableInteraction(true);
    }
    co_await plat::WaitForSeconds{CATCH_TIME};
    if (sr) {
        // The bolt still takes clicks while it fades, which makes the catch window 1.0 + 0.5 = 1.5
        // s.
        co_await fade(*sr, 0.0f, FADE_TIME);
    }
    if (bolt) {
        bolt->enableInteraction(false);
    }
    setShown(lightningBolt, false);
    if (ItemDefDoubleClicked* c = cloud.get()) {
        c->enableInteraction(true);
    }
}

void LightningControl::OnLightningCollected() {
    _collected = true;
    // The routine must stop first, or it would go on to hide the caught bolt and enable the cloud
    // again.
    stopRoutine(_strike);
    if (plat::SpriteRenderer* sr = rendererOf(lightningBolt)) {
        // A fade under way is killed before the colour is set, or it would go on thinning a bolt
        // caught halfway.
        engine().tweens().killTweensOf(*sr);
        sr->setColor(plat::Color::white());
        sr->setEnabled(true);
    }
    if (ItemDefDoubleClicked* c = cloud.get()) {
        c->enableInteraction(false);
    }
}

} // namespace game
