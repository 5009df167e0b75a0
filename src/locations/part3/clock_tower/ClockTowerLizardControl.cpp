/*
 * Runs an endless round of lizards peeking out of the wall until one is collected. InitLizard
 * picks the next kind and sets its sprite, peek builds the tween sequence for it, and the end of
 * that sequence calls InitLizard again. The tween callbacks hold a handle and test it, since they
 * run long after peek has returned.
 */
#include "locations/part3/clock_tower/ClockTowerLizardControl.h"

#include "core/run/Findable.h"
#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ClockTowerLizardControl::onStarted() {
    Findable* lizard = FF_Lizard.get();
    if (!lizard) {
        return;
    }
    plat::GameObject& go = lizard->gameObject();
    _lizardInitialPosition = go.transform().localPosition();
    _lizardSpriteRenderer = go.getComponent<plat::SpriteRenderer>();
    _lizardDefClick = go.getComponent<ItemDefClick>();
    if (ItemDefClick* click = _lizardDefClick.get()) {
        plat::Handle<ClockTowerLizardControl> self(this);
        click->actionFinishedCallback.add([self] {
            if (self) {
                self->_lizzardCollected = true;
            }
        });
    }
    InitLizard();
}

void ClockTowerLizardControl::InitLizard() {
    if (_lizzardCollected || _lizardSprites.empty()) {
        return;
    }
    // The index is already one past the last pick: after the third of three kinds it is 3 and
    // wraps to 0. currentKind subtracts 1 for the same reason.
    if (_lizardSpriteIndex >= static_cast<int>(_lizardSprites.size())) {
        _lizardSpriteIndex = 0;
    }
    _currentLizard = _lizardSprites[static_cast<std::size_t>(_lizardSpriteIndex)];
    ++_lizardSpriteIndex;
    if (plat::SpriteRenderer* sr = _lizardSpriteRenderer.get()) {
        sr->setSprite(_currentLizard.LizardSprite);
    }
    peek(START_DELAY);
}

void ClockTowerLizardControl::peek(float startDelay) {
    Findable* lizard = FF_Lizard.get();
    if (_lizzardCollected || !lizard) {
        return;
    }
    plat::GameObject& go = lizard->gameObject();
    go.transform().setLocalPosition(_lizardInitialPosition);
    plat::Handle<ClockTowerLizardControl> self(this);
    plat::TweenManager& tweens = engine().tweens();
    plat::TweenRef out = tweens.moveLocal(go, _lizardTargetPosition, PEEK_MOVE).setEase(plat::Ease::Linear);
    // Clicks open as the move out begins, so a collectable kind can be clicked for 0.3 + 8
    // seconds, until the move back begins.
    out.onStart([self] {
        ClockTowerLizardControl* c = self.get();
        if (!c) {
            return;
        }
        SoundManager::PlaySound(c->_lizzardSound, SOUND_VOLUME);
        if (ItemDefClick* click = c->_lizardDefClick.get()) {
            click->enableInteraction(c->_currentLizard.CanCollect);
        }
    });
    plat::TweenRef back = tweens.moveLocal(go, _lizardInitialPosition, PEEK_MOVE).setEase(plat::Ease::Linear);
    back.onStart([self] {
        if (ClockTowerLizardControl* c = self.get()) {
            if (ItemDefClick* click = c->_lizardDefClick.get()) {
                click->enableInteraction(false);
            }
        }
    });
    // The next turn begins 2 + 0.3 + 8 + 0.3 = 10.6 seconds after this one. Once the lizard is
    // collected InitLizard returns early and the round ends.
    back.onComplete([self] {
        if (self) {
            self->InitLizard();
        }
    });
    _peek = tweens.sequence(go);
    _peek.appendInterval(startDelay).append(out).appendInterval(PEEK_STAY).append(back);
}

} // namespace game
