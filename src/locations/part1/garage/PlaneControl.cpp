/*
 * Holds the wing of the toy plane back until the glue is on. onStarted adds a placing condition to
 * the wing that reads isGlueUsed; OnGluePlaced runs the rubbing and the fading mark side by side
 * and sets the flag when the mark has fully appeared.
 */
#include "locations/part1/garage/PlaneControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kStroke = 0.4f;
constexpr int kStrokes = 5;
constexpr float kMarkFade = 2.3f;
} // namespace

void PlaneControl::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    if (ItemDefDrag_2* w = wing.get()) {
        plat::Handle<PlaneControl> self(this);
        w->additionalConditionForPlacing.add([self] { return self && self->isGlueUsed; });
    }
}

void PlaneControl::OnGluePlaced() {
    if (ItemDefDrag_2* g = glue.get()) {
        g->transform().setLocalPosition({startGluingPos, 0.0f});
        plat::Handle<ItemDefDrag_2> tube(g);
        // Five strokes of 0.4 s take 2 s, and with Yoyo an odd count ends at endGluingPos, where
        // the tube is hidden. The mark takes 2.3 s, so the wing is accepted about 0.3 s after the
        // tube goes.
        engine()
            .tweens()
            .moveLocal(g->gameObject(), {endGluingPos, 0.0f}, kStroke)
            .setEase(plat::Ease::Linear)
            .setLoops(kStrokes, plat::LoopType::Yoyo)
            .onComplete([tube] {
                if (ItemDefDrag_2* t = tube.get()) {
                    t->gameObject().setActive(false);
                }
            });
    }
    if (plat::SpriteRenderer* mark = glueOnPlane.get()) {
        mark->gameObject().setActive(true);
        mark->setColor(plat::Color{1.0f, 1.0f, 1.0f, 0.0f});
        plat::Handle<PlaneControl> self(this);
        fade(*mark, 1.0f, kMarkFade).onComplete([self] {
            if (self) {
                self->isGlueUsed = true;
            }
        });
    } else {
        // With no mark to fade there is no completion to wait for, so the wing is released at
        // once.
        isGlueUsed = true;
    }
    SoundManager::shared().PlaySound(audioSource_.get(), glueSound, false, 0.0f);
}

} // namespace game
