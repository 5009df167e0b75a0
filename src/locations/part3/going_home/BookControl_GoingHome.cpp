/*
 * Runs the flower puzzle from its opening to the found book, with _pages deciding which flowers
 * are loose and whether the game is over. Opening drops the loose flowers and frees them for
 * dragging once they land; closing puts them back where they started. The last placement and the
 * skip both lead, after a wait, to Win, which chains the shrink, the cross-fade and
 * OnMiniGameComplete. onStarted must run first: until it builds _pages, opening, closing, placing
 * and skipping do nothing.
 */
#include "locations/part3/going_home/BookControl_GoingHome.h"

#include "core/run/Findable.h"
#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void BookControl_GoingHome::onStarted() {
    // The pages know flowers by their index in _flowers, so that list must keep its length and
    // order from here on.
    _pages.emplace(static_cast<int>(_flowers.size()));
    plat::Handle<BookControl_GoingHome> self(this);
    for (std::size_t i = 0; i < _flowers.size(); ++i) {
        BookFlower& f = _flowers[i];
        ItemDefDrag_2* flower = f.Flower.get();
        if (!flower) {
            continue;
        }
        f.initialPos = flower->transform().position();
        flower->actionFinishedCallback.add([self, i] {
            if (self) {
                self->RegisterFlowerPlacement(static_cast<int>(i));
            }
        });
    }
}

void BookControl_GoingHome::OpenMiniGame() {
    if (!_pages || _pages->isOver()) {
        return;
    }
    setShown(_miniGame, true);
    startRoutine(FlowersFallDown());
}

plat::Routine BookControl_GoingHome::FlowersFallDown() {
    co_await plat::NextFrame{};
    plat::TweenManager& tweens = engine().tweens();
    for (int i : _pages->loose()) {
        const BookFlower& f = _flowers[static_cast<std::size_t>(i)];
        ItemDefDrag_2* flower = f.Flower.get();
        const plat::GameObject* under = f.UnderBookPosition.get();
        if (!flower || !under) {
            continue;
        }
        // Locked through the 0.2 s delay and the 0.5 s fall, so the flower can be dragged only 0.7
        // s after its fall is set up.
        flower->enableInteraction(false);
        tweens.killTweensOf(flower->gameObject()); // a fall of an earlier opening
        plat::Handle<ItemDefDrag_2> which(flower);
        plat::Handle<BookControl_GoingHome> self(this);
        tweens.move(flower->gameObject(), under->transform().position(), FALL_TIME)
            .setDelay(FALL_DELAY)
            .setEase(plat::Ease::Linear)
            .onComplete([which, self] {
                // The game may end while a flower is still falling; unlocking it then would let
                // the player drag it during the ending.
                if (ItemDefDrag_2* fl = which.get(); fl && self && !self->_pages->isOver()) {
                    fl->InitializeItem(fl->location()); // a wrong drop comes back here
                    fl->enableInteraction(true);
                }
            });
    }
}

void BookControl_GoingHome::CloseMiniGame() {
    if (!_pages || _pages->isOver()) {
        return; // the win closes it
    }
    setShown(_miniGame, false);
    plat::TweenManager& tweens = engine().tweens();
    for (int i : _pages->loose()) {
        BookFlower& f = _flowers[static_cast<std::size_t>(i)];
        if (ItemDefDrag_2* flower = f.Flower.get()) {
            // Killed before the flower is put back, or a running fall would carry it under the
            // book again and then unlock it in a closed game.
            tweens.killTweensOf(flower->gameObject());
            flower->enableInteraction(false);
            flower->transform().setPosition(f.initialPos);
        }
    }
}

void BookControl_GoingHome::RegisterFlowerPlacement(int flower) {
    // Only a placement for which place() returns true starts the ending; after the others the game
    // simply goes on.
    if (_pages && _pages->place(flower)) {
        startRoutine(SimulateWin());
    }
}

plat::Routine BookControl_GoingHome::SimulateWin() {
    co_await plat::WaitForSeconds{WIN_WAIT};
    Win();
}

void BookControl_GoingHome::OnSkipButtonClicked() {
    if (!_pages || !_pages->skip()) {
        return;
    }
    // Win does both of these again, but only after SKIP_WAIT; done here, they keep the overlay and
    // the backdrop out of play while the flowers move.
    setShown(_miniGameUI, false);
    backdropTouches(false);
    plat::Handle<BookControl_GoingHome> self(this);
    startRoutine(SkipAnim([self] {
        if (self) {
            self->Win();
        }
    }));
}

plat::Routine BookControl_GoingHome::SkipAnim(std::function<void()> completion) {
    plat::TweenManager& tweens = engine().tweens();
    for (const BookFlower& f : _flowers) {
        ItemDefDrag_2* flower = f.Flower.get();
        plat::GameObject* page = flower ? flower->destPosTransform.get() : nullptr;
        if (!flower || !page) {
            continue;
        }
        flower->enableInteraction(false);
        tweens.killTweensOf(flower->gameObject());
        // On its page it goes where the book goes, as a flower laid in by hand does.
        flower->transform().setParent(&page->transform(), true);
        tweens.move(flower->gameObject(), page->transform().position(), SKIP_MOVE_TIME)
            .setEase(plat::Ease::Linear);
    }
    // Longer than the 0.7 s move, so the flowers have lain on their pages for 0.2 s before the
    // book starts to shrink.
    co_await plat::WaitForSeconds{SKIP_WAIT};
    if (completion) {
        completion();
    }
}

void BookControl_GoingHome::backdropTouches(bool on) {
    if (plat::SpriteRenderer* bg = _blackBg.get()) {
        if (auto* catcher = bg->gameObject().getComponent<ClickCatcher>()) {
            catcher->enableInteraction(on);
        }
    }
}

// With every part present the event comes 1.4 s after this call: 1.0 s of shrinking, then 0.4 s of
// fading in. Counted from the last flower that is 1.7 s with WIN_WAIT, from the skip 2.3 s with
// SKIP_WAIT. Without the open book, or without the findable's sprite, the event fires early so
// that the location can still go on.
void BookControl_GoingHome::Win() {
    setShown(_miniGameUI, false);
    backdropTouches(false);
    plat::TweenManager& tweens = engine().tweens();
    if (plat::SpriteRenderer* bg = _blackBg.get()) {
        fade(*bg, 0.0f, SHRINK_TIME).setEase(plat::Ease::Linear);
    }
    setShown(_book, false);
    plat::SpriteRenderer* open = _miniGameBook.get();
    if (!open) {
        OnMiniGameComplete.invoke();
        return;
    }
    tweens.scale(open->gameObject(), _targetScale, SHRINK_TIME).setEase(plat::Ease::Linear);
    plat::Handle<BookControl_GoingHome> self(this);
    tweens.moveLocal(open->gameObject(), _targetPos, SHRINK_TIME)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (!self) {
                return;
            }
            if (plat::SpriteRenderer* book = self->_miniGameBook.get()) {
                fade(*book, 0.0f, FADE_TIME).setEase(plat::Ease::Linear);
            }
            // The pressed flowers go with the open book, not left over the one found in the scene.
            for (const BookFlower& f : self->_flowers) {
                if (plat::SpriteRenderer* sr = f.Flower ? f.Flower->srs() : nullptr) {
                    fade(*sr, 0.0f, FADE_TIME).setEase(plat::Ease::Linear);
                }
            }
            Findable* found = self->FF_Book.get();
            plat::SpriteRenderer* sr =
                found ? found->gameObject().getComponent<plat::SpriteRenderer>() : nullptr;
            if (!sr) {
                self->OnMiniGameComplete.invoke();
                return;
            }
            fadeIn(*sr, FADE_TIME).setEase(plat::Ease::Linear).onComplete([self] {
                if (self) {
                    self->OnMiniGameComplete.invoke();
                }
            });
        });
}

} // namespace game
