/*
 * Turns the wood into the figure by fading one out while the other fades in, with smoke, a moving
 * chisel and a working sound alongside. onStarted() finds the two sprite renderers and hooks up
 * the chisel, turn() starts all the effects together, and figureDone() ends them and enables the
 * figure. The spin and working sounds share one audio source.
 */
#include "locations/part3/clock_tower/WoodFigureControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void WoodFigureControl::onStarted() {
    if (ItemDefClick* figure = _collectableFigure.get()) {
        _collectableFigureSpriteRenderer = figure->gameObject().getComponent<plat::SpriteRenderer>();
    }
    if (plat::Animator* wood = _woodAnimator.get()) {
        _woodSpriteRenderer = wood->gameObject().getComponent<plat::SpriteRenderer>();
    }
    if (ItemDefDrag_2* chisel = _woodTool.get()) {
        plat::Handle<WoodFigureControl> self(this);
        // The chisel can be placed only while the wood is active along with its parents; a missing
        // renderer counts as no wood.
        chisel->additionalConditionForPlacing.add([self] {
            const plat::SpriteRenderer* wood = self ? self->_woodSpriteRenderer.get() : nullptr;
            return wood && wood->gameObject().activeInHierarchy();
        });
        chisel->actionFinishedCallback.add([self] {
            if (self) {
                self->turn();
            }
        });
    }
}

void WoodFigureControl::RegisterWoodPlacing() {
    SoundManager::shared().PlaySound(_woodSource.get(), _woodSpin, true, 0.0f);
}

void WoodFigureControl::turn() {
    if (plat::ParticleSystem* smoke = _smokeEffect.get()) {
        smoke->play();
    }
    plat::TweenManager& tweens = engine().tweens();
    if (ItemDefDrag_2* chisel = _woodTool.get()) {
        plat::GameObject& go = chisel->gameObject();
        // Set before the tween, whose target is reckoned from the same x, so the chisel swings
        // between that x and x plus the shift.
        go.transform().setLocalPosition(_woodToolAnimPos);
        tweens.moveLocalX(go, _woodToolAnimPos.x + CHISEL_SHIFT, CHISEL_TIME)
            .setEase(plat::Ease::Linear)
            .setLoops(CHISEL_LEGS, plat::LoopType::Yoyo);
    }
    SoundManager::shared().PlaySound(_woodSource.get(), _woodSpinWorking, true, 0.0f);
    if (plat::SpriteRenderer* wood = _woodSpriteRenderer.get()) {
        plat::Handle<plat::SpriteRenderer> h(wood);
        // The wood is switched off after its fade, and while it is off the chisel's placing
        // condition fails.
        fade(*wood, 0.0f, TURN_TIME).onComplete([h] {
            if (plat::SpriteRenderer* w = h.get()) {
                w->gameObject().setActive(false);
            }
        });
    }
    plat::SpriteRenderer* figure = _collectableFigureSpriteRenderer.get();
    // With no figure there is no fade to wait for, so the ending runs at once.
    if (!figure) {
        figureDone();
        return;
    }
    // Made transparent before it is switched on, so it does not flash up at full opacity.
    figure->setColor({1.0f, 1.0f, 1.0f, 0.0f});
    figure->gameObject().setActive(true);
    plat::Handle<WoodFigureControl> self(this);
    fade(*figure, 1.0f, TURN_TIME).onComplete([self] {
        if (self) {
            self->figureDone();
        }
    });
}

void WoodFigureControl::figureDone() {
    if (plat::ParticleSystem* smoke = _smokeEffect.get()) {
        smoke->stop();
    }
    for (const auto& h : _figureParticles) {
        if (plat::ParticleSystem* p = h.get()) {
            p->gameObject().setActive(false);
            p->stop();
        }
    }
    // Enabled here and not when it is first shown, so that a half-faded figure is not offered for
    // collecting.
    if (ItemDefClick* figure = _collectableFigure.get()) {
        figure->enableInteraction(true);
    }
    if (ItemDefDrag_2* chisel = _woodTool.get()) {
        chisel->gameObject().setActive(false);
    }
    // One stop is enough for either sound, as both play on this source.
    if (plat::AudioSource* source = _woodSource.get()) {
        source->stop();
    }
}

} // namespace game
