/*
 * Lets the pliers be placed only after the flap has been opened, then brings the neon in with a
 * glow and a pop. flapOpened raises the flag that the placing condition reads, and pliersOpened
 * starts both tweens together.
 */
#include "locations/part2/power_plant/NeonControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void NeonControl::onStarted() {
    isFlapOpened_ = false;
    plat::Handle<NeonControl> self(this);
    if (ItemDefDrag_2* p = plies.get()) {
        p->additionalConditionForPlacing.add([self] { return self && self->isFlapOpened_; });
    }
    setShown(neon, false);
    setShown(flapOpen, false);
    setShown(flapClose, true);
}

void NeonControl::flapOpened() {
    isFlapOpened_ = true;
    SoundManager::PlaySound(metalFlapSound, 1.0f);
}

void NeonControl::pliersOpened() {
    ItemDefClick* n = neon.get();
    if (!n) {
        return;
    }
    n->gameObject().setActive(true);
    // Touches stay off until the pop has ended, so the neon cannot be taken while it is still
    // appearing.
    n->enableInteraction(false);
    auto& tweens = engine().tweens();
    if (auto* sr = n->gameObject().getComponent<plat::SpriteRenderer>()) {
        // Starting from transparent black makes the neon brighten as well as fade in on its way to
        // white.
        sr->setColor({0.0f, 0.0f, 0.0f, 0.0f});
        plat::Handle<plat::SpriteRenderer> s(sr);
        tweens
            .to<plat::Color>(
                *sr, [s] { return s ? s->color() : plat::Color::clear(); },
                [s](const plat::Color& c) {
                    if (s) {
                        s->setColor(c);
                    }
                },
                plat::Color::white(), GLOW_DUR)
            .setEase(plat::Ease::Linear);
    }
    plat::Transform& t = n->transform();
    // The scene's own scale is kept as the tween's target, so the pop ends at exactly that size.
    const glm::vec3 scale = t.localScale();
    t.setLocalScale(scale * POP_SCALE);
    const plat::AudioClipRef appear = scullAppearSound;
    plat::Handle<ItemDefClick> item(n);
    tweens.scale(n->gameObject(), scale, POP_DUR)
        .setDelay(POP_DELAY)
        .onStart([appear] { SoundManager::PlaySound(appear, 1.0f); })
        .onComplete([item] {
            if (item) {
                item->enableInteraction(true);
            }
        });
}

} // namespace game
