/*
 * Connects the drags, swipes and buttons of the puzzle to a CakeStepsRules object that judges the
 * bowl, and turns its answers into locks, fades and the final flight of the plate. A drop goes
 * through RegisterItemPlacement() into _itemsInStep, used for the pictures, and into the rules,
 * used for the judging. A whisk swipe asks the rules and goes on in rightState() or WrongState().
 * The end of the whisk's clip frees the whisk, while the ingredients wait for the new mixture's
 * fade or for Restart(). The steps and items must be filled in before onStarted(), which copies
 * them into the rules once.
 */
#include "locations/new_year/kitchen/CakeMiniGameControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/new_year/kitchen/CakeMiniGameItem.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace game {

// Translates each step from handles into positions in _items, so a step made of the first and
// third entries becomes {0, 2}. The listeners capture handles instead of this and test them on
// every call, because the senders are separate objects with lifetimes of their own.
void CakeMiniGameControl::onStarted() {
    std::vector<std::vector<int>> recipe;
    for (const CakeControlStep& step : _steps) {
        std::vector<int> ids;
        for (const auto& item : step._items) {
            ids.push_back(indexOf(item.get()));
        }
        recipe.push_back(std::move(ids));
    }
    rules_ = std::make_unique<CakeStepsRules>(std::move(recipe));
    plat::Handle<CakeMiniGameControl> self(this);
    for (const auto& h : _items) {
        if (CakeMiniGameItem* item = h.get()) {
            plat::Handle<CakeMiniGameItem> ref(item);
            item->actionFinishedCallback.add([self, ref] {
                if (self && ref) {
                    self->RegisterItemPlacement(ref.get());
                }
            });
        }
    }
    if (ItemDefSwipe_2* whisk = _whisk.get()) {
        whisk->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterWhistSwipe();
            }
        });
    }
    if (plat::Animator* a = _animator.get()) {
        // The whisk's clip ends by its exit into the resting state.
        a->onStateEntered.add([self](const std::string& state) {
            // Entry into the clip itself is passed over, or the whisk would be freed at the start
            // of its motion.
            if (self && state != WHISK) {
                self->OnWhiskAnimationComplete();
            }
        });
    }
    if (MiniGameUI* ui = _miniGameUI.get()) {
        ui->onRestartClicked.add([self] {
            if (self) {
                self->Restart();
            }
        });
        ui->onSkipClicked.add([self] {
            if (self) {
                self->Skip();
            }
        });
    }
}

// Touches neither the rules nor the bowl, so a puzzle left half done goes on from the same step; a
// wrong bowl still needs the restart.
void CakeMiniGameControl::onEnabled() {
    if (plat::Animator* a = _animator.get()) {
        a->setEnabled(false);
    }
    unlockWhisk();
    whiskBack();
}

// The position in _items is the ingredient's id in the rules, so the recipe and the drops both
// have to get it here. An item that is not listed gives -1.
int CakeMiniGameControl::indexOf(const CakeMiniGameItem* item) const {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].get() == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Undoes both halves of the lock set in RegisterWhistSwipe(); clearing just one would leave the
// other in force.
void CakeMiniGameControl::unlockWhisk() {
    if (ItemDefSwipe_2* whisk = _whisk.get()) {
        whisk->disableInteractionAtFinish = false;
        whisk->enableInteraction(true);
    }
}

void CakeMiniGameControl::whiskBack() {
    ItemDefSwipe_2* whisk = _whisk.get();
    if (!whisk) {
        return;
    }
    // The resting place is read once, on the first call. Reading it again later could take the
    // place of a whisk that has already moved as its home.
    if (!whiskOriginTaken_) {
        whiskOrigin_ = whisk->gameObject().transform().position();
        whiskOriginTaken_ = true;
    }
    whisk->gameObject().transform().setPosition(whiskOrigin_);
}

void CakeMiniGameControl::RegisterItemPlacement(CakeMiniGameItem* item) {
    if (!item || won_) {
        return;
    }
    // Orders count up from 2, so the first picture gets 2 and the next 3, and later drops lie over
    // earlier ones. The count runs on through the steps until Restart().
    item->ActivateItemInPlate(true, _lastItemOrderInLayer++);
    item->SetitemToActivatePos(item->initialPos());
    // The picture's own place serves while there is no mixture yet; from the second step on, it
    // lands on the mixture shown in the bowl.
    if (plat::SpriteRenderer* mixture = _currentState.get()) {
        const glm::vec3 at = mixture->gameObject().transform().position();
        item->SetitemToActivatePos({at.x, at.y});
    }
    _itemsInStep.emplace_back(item);
    if (rules_) {
        rules_->drop(indexOf(item));
    }
}

void CakeMiniGameControl::EnableInteraction(bool enable) {
    if (ItemDefSwipe_2* whisk = _whisk.get()) {
        whisk->enableInteraction(enable);
    }
    for (const auto& h : _items) {
        if (CakeMiniGameItem* item = h.get()) {
            item->enableInteraction(enable);
        }
    }
}

void CakeMiniGameControl::RegisterWhistSwipe() {
    if (!rules_ || _itemsInStep.empty() || won_) {
        return; // an empty bowl: the whisk stays usable, silent
    }
    // Locked for the length of the clip, so one swipe cannot be judged twice; the entry into the
    // resting state frees it through OnWhiskAnimationComplete().
    if (ItemDefSwipe_2* whisk = _whisk.get()) {
        whisk->disableInteractionAtFinish = true;
        whisk->enableInteraction(false);
    }
    if (plat::Animator* a = _animator.get()) {
        a->setEnabled(true);
        a->play(WHISK, 0.0f);
    }
    SoundManager::PlaySound(_whiskSound, 1.0f);
    // whisk() moves the rules on as well as answering, so it is called once per swipe. After a
    // wrong bowl _itemsInStep stays filled, so the next swipe gets past the check above and is
    // judged wrong again.
    switch (rules_->whisk()) {
    // Both share one path, since the last mixture also has to fade in before the win; rightState()
    // tells them apart afterwards.
    case CakeStepsRules::Whisk::right:
    case CakeStepsRules::Whisk::won:
        rightState();
        break;
    case CakeStepsRules::Whisk::wrong:
        WrongState();
        break;
    case CakeStepsRules::Whisk::nothing:
        break;
    }
}

void CakeMiniGameControl::rightState() {
    EnableInteraction(false);
    for (const auto& h : _itemsInStep) {
        if (CakeMiniGameItem* item = h.get()) {
            item->DisappearItemToActivate(_whiskAnimTime);
        }
    }
    _itemsInStep.clear();
    if (plat::SpriteRenderer* old = _currentState.get()) {
        fade(*old, 0.0f, _whiskAnimTime).setEase(plat::Ease::Linear);
    }
    // The rules have already moved on to the next step, hence the minus one: after the first right
    // whisk stepIndex() is 1 and the mixture comes from _steps[0].
    const std::size_t done = static_cast<std::size_t>(rules_->stepIndex() - 1);
    plat::SpriteRenderer* mixture = done < _steps.size() ? _steps[done]._itemAfterWhisk.get() : nullptr;
    _currentState = mixture;
    plat::Handle<CakeMiniGameControl> self(this);
    // Held back until the mixture is fully shown, so no ingredient can be dropped on a half-faded
    // picture.
    auto next = [self] {
        if (!self) {
            return;
        }
        if (self->rules_->isWon()) {
            self->Win();
        } else {
            self->EnableInteraction(true);
        }
    };
    // With no mixture there is no fade to carry the continuation, so it runs at once; otherwise
    // the ingredients would stay locked.
    if (!mixture) {
        next();
        return;
    }
    mixture->setColor(plat::Color::white().withAlpha(0.0f));
    mixture->gameObject().setActive(true);
    fade(*mixture, 1.0f, _whiskAnimTime).setEase(plat::Ease::Linear).onComplete(next);
}

// The ingredients stay locked after this: the end of the clip frees the whisk alone, and Restart()
// gives them back through Reset().
void CakeMiniGameControl::WrongState() {
    EnableInteraction(false);
    for (const auto& h : _itemsInStep) {
        if (CakeMiniGameItem* item = h.get()) {
            item->DisappearItemToActivate(_whiskAnimTime);
        }
    }
    if (plat::SpriteRenderer* mixture = _currentState.get()) {
        fade(*mixture, 0.0f, _whiskAnimTime).setEase(plat::Ease::Linear);
    }
    plat::SpriteRenderer* wrong = _wrongState.get();
    plat::SpriteRenderer* cross = _wrongX.get();
    if (!wrong || !cross) {
        return;
    }
    // A repeated wrong whisk can come while the earlier fades still run; they are stopped so that
    // both pictures start again from alpha 0.
    engine().tweens().killTweensOf(*wrong);
    engine().tweens().killTweensOf(*cross);
    wrong->setColor(plat::Color::white().withAlpha(0.0f));
    cross->setColor(plat::Color::white().withAlpha(0.0f));
    wrong->gameObject().setActive(true);
    plat::Handle<plat::SpriteRenderer> x(cross);
    // The cross waits for the red mixture: it starts after 1.2 s and is full at 1.8 s.
    fade(*wrong, 1.0f, _whiskAnimTime).setEase(plat::Ease::Linear).onComplete([x] {
        if (plat::SpriteRenderer* c = x.get()) {
            c->gameObject().setActive(true);
            fade(*c, 1.0f, 0.6f).setEase(plat::Ease::Linear);
        }
    });
}

void CakeMiniGameControl::OnWhiskAnimationComplete() {
    // Win() locks the whisk for good, and a clip that ends later must not free it.
    if (won_) {
        return;
    }
    unlockWhisk();
}

void CakeMiniGameControl::Restart() {
    if (won_) {
        return;
    }
    if (plat::Animator* a = _animator.get()) {
        a->setEnabled(false);
    }
    // The fades are stopped before the alpha is cleared, as a running one would write its own
    // value over it.
    for (plat::SpriteRenderer* sr : {_wrongState.get(), _wrongX.get()}) {
        if (sr) {
            engine().tweens().killTweensOf(*sr);
            sr->setColor(plat::Color::white().withAlpha(0.0f));
        }
    }
    unlockWhisk();
    whiskBack();
    _itemsInStep.clear();
    if (plat::SpriteRenderer* mixture = _currentState.get()) {
        mixture->gameObject().setActive(false);
    }
    // Mixtures fading out from earlier steps are put away too.
    for (const CakeControlStep& step : _steps) {
        if (plat::SpriteRenderer* m = step._itemAfterWhisk.get()) {
            engine().tweens().killTweensOf(*m);
            m->gameObject().setActive(false);
        }
    }
    // With no mixture set, the next drops use their pictures' own places again, and the orders
    // start from 2.
    _currentState = {};
    _lastItemOrderInLayer = 2;
    if (rules_) {
        rules_->restart();
    }
    for (const auto& h : _items) {
        if (CakeMiniGameItem* item = h.get()) {
            item->Reset();
        }
    }
}

// Leaves the rules where they are: stepIndex() keeps the step reached, and won_ alone marks the
// win.
void CakeMiniGameControl::Skip() {
    if (won_) {
        return;
    }
    for (plat::SpriteRenderer* sr : {_wrongState.get(), _wrongX.get()}) {
        if (sr) {
            engine().tweens().killTweensOf(*sr);
            sr->setColor(plat::Color::white().withAlpha(0.0f));
        }
    }
    for (const auto& h : _items) {
        if (CakeMiniGameItem* item = h.get()) {
            item->gameObject().setActive(false);
        }
    }
    // Hidden before the last mixture is shown, because the two can be the same picture, which
    // would otherwise end up hidden.
    if (plat::SpriteRenderer* mixture = _currentState.get()) {
        mixture->gameObject().setActive(false);
    }
    if (!_steps.empty()) {
        if (plat::SpriteRenderer* last = _steps.back()._itemAfterWhisk.get()) {
            engine().tweens().killTweensOf(*last);
            last->setColor(plat::Color::white());
            last->gameObject().setActive(true);
        }
    }
    Win();
}

void CakeMiniGameControl::Win() {
    if (won_) {
        return; // a skip during the last step's fade wins once
    }
    // Set before anything else, since drops, swipes, restarts and skips all test it and must do
    // nothing during the flight of the plate.
    won_ = true;
    plat::Log::line("WIN!!");
    if (MiniGameUI* ui = _miniGameUI.get()) {
        ui->gameObject().setActive(false);
    }
    if (ItemDefClick* opener = _minigameOpener.get()) {
        opener->enableInteraction(false);
    }
    if (plat::BoxCollider2D* blocker = _blocker.get()) {
        blocker->setEnabled(false);
    }
    if (plat::SpriteRenderer* bg = _blackBg.get()) {
        if (auto* catcher = bg->gameObject().getComponent<ClickCatcher>()) {
            catcher->enableInteraction(false);
        }
        fade(*bg, 0.0f, 0.6f).setEase(plat::Ease::Linear);
    }
    if (ItemDefSwipe_2* whisk = _whisk.get()) {
        whisk->enableInteraction(false);
        if (auto* sr = whisk->gameObject().getComponent<plat::SpriteRenderer>()) {
            fade(*sr, 0.0f, 0.4f).setEase(plat::Ease::Linear);
        }
    }
    if (plat::SpriteRenderer* book = _receiptBook.get()) {
        fade(*book, 0.0f, 0.4f).setEase(plat::Ease::Linear);
    }
    plat::Handle<CakeMiniGameControl> self(this);
    // The overlay is put away first, so listeners of OnMiniGameComplete find it already inactive.
    auto done = [self] {
        if (self) {
            self->gameObject().setActive(false);
            self->OnMiniGameComplete();
        }
    };
    plat::SpriteRenderer* plate = _plate.get();
    if (!plate) {
        done();
        return;
    }
    auto& tweens = engine().tweens();
    tweens.moveLocal(plate->gameObject(), _targetPos, 0.7f).setEase(plat::Ease::Linear);
    // Both tweens last 0.7 s, but just this one carries the callback, so completion is raised
    // once.
    tweens.scale(plate->gameObject(), _targetScale, 0.7f).setEase(plat::Ease::Linear).onComplete(done);
}

} // namespace game
