/*
 * Drives the mirror puzzle: EnableClue raises the moon, fades in the first spot on each side and
 * unlocks the mirrors; a click then updates _rules, redraws one spot and one mirror from it, and
 * tests for the win. _rules holds the puzzle's position and the scene only shows it. _enabled and
 * _won let the start and the ending happen once. onStarted must come before the first click, as it
 * builds _rules and hooks up the mirrors.
 */
#include "locations/part3/going_home/ClueControl_GoingHome.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ClickCatcher.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ClueControl_GoingHome::onStarted() {
    _rules.emplace(static_cast<int>(_leftMoonLights.size()), static_cast<int>(_rightMoonLights.size()));
    startRoutine(SetUp());
}

plat::Routine ClueControl_GoingHome::SetUp() {
    EnableTouches(false);
    plat::Handle<ClueControl_GoingHome> self(this);
    if (ClickCatcher* right = _rightMirror.get()) {
        right->OnClicked.addListener([self] {
            if (self) {
                self->OnRightMirrorClicked();
            }
        });
    }
    if (ClickCatcher* left = _leftMirror.get()) {
        left->OnClicked.addListener([self] {
            if (self) {
                self->OnLeftMirrorClicked();
            }
        });
    }
    co_await plat::WaitForSeconds{START_WAIT};
}

void ClueControl_GoingHome::EnableClue() {
    plat::GameObject* moon = _moon.get();
    // A missing moon returns before _enabled is set, so a later call can still start the clue.
    if (_enabled || !moon) {
        return;
    }
    _enabled = true;
    plat::Handle<ClueControl_GoingHome> self(this);
    engine()
        .tweens()
        .moveLocal(*moon, _moonTargetPos, MOON_RISE_TIME)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (!self) {
                return;
            }
            plat::SpriteRenderer* left =
                self->_leftMoonLights.empty() ? nullptr : self->_leftMoonLights[0].get();
            plat::SpriteRenderer* right =
                self->_rightMoonLights.empty() ? nullptr : self->_rightMoonLights[0].get();
            if (left) {
                fadeIn(*left, SPOTS_FADE_TIME).setEase(plat::Ease::Linear);
            }
            // The right spot's fade holds back the touches: with it the mirrors unlock 3.3 s after
            // EnableClue (1.3 s of rise, 2.0 s of fade), without it as soon as the moon is up.
            if (!right) {
                self->EnableTouches(true);
                return;
            }
            fadeIn(*right, SPOTS_FADE_TIME).setEase(plat::Ease::Linear).onComplete([self] {
                if (self && !self->_won) {
                    self->EnableTouches(true);
                }
            });
        });
}

void ClueControl_GoingHome::EnableTouches(bool enable) {
    for (ClickCatcher* mirror : {_rightMirror.get(), _leftMirror.get()}) {
        if (mirror) {
            mirror->enableInteraction(enable);
        }
    }
}

// Switches whole objects on and off; an index outside the list leaves all of its spots hidden.
void ClueControl_GoingHome::showSpot(const std::vector<plat::Handle<plat::SpriteRenderer>>& spots,
                                     int index) {
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (plat::SpriteRenderer* spot = spots[i].get()) {
            spot->gameObject().setActive(static_cast<int>(i) == index);
        }
    }
}

void ClueControl_GoingHome::turn(ClickCatcher* mirror, float angle) {
    if (mirror) {
        engine()
            .tweens()
            .rotateLocal(mirror->gameObject(), {0.0f, 0.0f, angle}, MIRROR_TURN_TIME)
            .setEase(plat::Ease::Linear);
    }
}

void ClueControl_GoingHome::OnRightMirrorClicked() {
    if (!_rules || _won) {
        return;
    }
    _rules->clickRight();
    // The sides cross over: the right mirror turns, but the spot redrawn is in the left list.
    showSpot(_leftMoonLights, _rules->leftSpot());
    turn(_rightMirror.get(), _rules->rightAngle());
    CheckForWin();
}

void ClueControl_GoingHome::OnLeftMirrorClicked() {
    if (!_rules || _won) {
        return;
    }
    _rules->clickLeft();
    showSpot(_rightMoonLights, _rules->rightSpot());
    turn(_leftMirror.get(), _rules->leftAngle());
    CheckForWin();
}

void ClueControl_GoingHome::CheckForWin() {
    if (_rules && _rules->isWon()) {
        Win();
    }
}

void ClueControl_GoingHome::Win() {
    if (_won) {
        return;
    }
    // Set first, so that a second call can't repeat the sound or the event, and a spot fade still
    // running can't unlock the mirrors again.
    _won = true;
    EnableTouches(false);
    SoundManager::PlaySound(_dimondShineSound, 1.0f);
    plat::SpriteRenderer* shine = _dimondShine.get();
    if (!shine) {
        OnClueComplete.invoke();
        return;
    }
    plat::Handle<ClueControl_GoingHome> self(this);
    fadeIn(*shine, SHINE_TIME).setEase(plat::Ease::Linear).onComplete([self] {
        if (self) {
            self->OnClueComplete.invoke();
        }
    });
}

} // namespace game
