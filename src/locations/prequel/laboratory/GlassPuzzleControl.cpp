/*
 * Hides the diamond at start and fades it in once both parts have been reported, in either order.
 */
#include "locations/prequel/laboratory/GlassPuzzleControl.h"

#include "interaction/anim/Fade.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenRef.h"

namespace game {

void GlassPuzzleControl::onStarted() {
    if (ItemDefClick* d = redDiamond.get()) {
        d->gameObject().setActive(false);
    }
}

void GlassPuzzleControl::onPart1Placed() {
    isPart1Collected = true;
    check();
}

void GlassPuzzleControl::onPart2Placed() {
    isPart2Collected = true;
    check();
}

void GlassPuzzleControl::check() {
    ItemDefClick* d = redDiamond.get();
    if (!d || !isPart1Collected || !isPart2Collected) {
        return;
    }
    d->gameObject().setActive(true);
    // The diamond is active during its half-second fade, so it is locked first and takes clicks
    // only when fully opaque. Without a renderer there is nothing to fade, and it opens at once.
    d->enableInteraction(false);
    auto* sr = d->gameObject().getComponent<plat::SpriteRenderer>();
    if (!sr) {
        d->enableInteraction(true);
        return;
    }
    sr->setColor(sr->color().withAlpha(0.0f));
    plat::Handle<ItemDefClick> ref(d);
    fade(*sr, 1.0f, 0.5f).onComplete([ref] {
        if (ref) {
            ref->enableInteraction(true);
        }
    });
}

} // namespace game
