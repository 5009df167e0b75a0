/*
 * The crowbar's placement starts a short prising animation, and its end enables the swipe
 * detector. From then on each finished swipe sends out the next bottle in list order. _swipeIndex
 * is both the number of bottles sent and the index of the next one, and the detector is closed
 * when it reaches the end of the list.
 */
#include "locations/part3/mercado/BottleBoxControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void BottleBoxControl::onStarted() {
    plat::Handle<BottleBoxControl> self(this);
    if (ItemDefDrag_2* crowbar = _crowbar.get()) {
        crowbar->actionFinishedCallback.add([self] {
            if (self) {
                self->crowbarPlaced();
            }
        });
    }
    if (ItemDefSwipe_2* swipe = _swipeDetector.get()) {
        swipe->disableInteractionAtFinish = false; // one swipe per bottle
        swipe->actionFinishedCallback.add([self] {
            if (self) {
                self->boxSwiped();
            }
        });
    }
}

void BottleBoxControl::crowbarPlaced() {
    ItemDefDrag_2* crowbar = _crowbar.get();
    if (!crowbar) {
        return;
    }
    plat::Handle<BottleBoxControl> self(this);
    // The crowbar waits 0.4 seconds and turns for 0.2. The cover's slide is launched from onStart,
    // so it shares that delay and runs alongside the turn.
    engine()
        .tweens()
        .rotate(crowbar->gameObject(), {0.0f, 0.0f, PRISE_ANGLE}, PRISE_TIME)
        .setDelay(PRISE_DELAY)
        .onStart([self] {
            BottleBoxControl* c = self.get();
            plat::GameObject* cover = c ? c->_boxCover.get() : nullptr;
            // A missing cover skips only the sound and the slide; onComplete still hides the
            // crowbar and enables swiping.
            if (!cover) {
                return;
            }
            SoundManager::PlaySound(c->_chestOpen, 1.0f);
            if (auto* sr = cover->getComponent<plat::SpriteRenderer>()) {
                sr->setSortingOrder(0);
            }
            c->engine()
                .tweens()
                .moveLocal(*cover, c->_boxCoverOpenedPos, PRISE_TIME)
                .setEase(plat::Ease::Linear);
        })
        .onComplete([self] {
            BottleBoxControl* c = self.get();
            if (!c) {
                return;
            }
            if (ItemDefDrag_2* bar = c->_crowbar.get()) {
                bar->gameObject().setActive(false);
            }
            if (ItemDefSwipe_2* swipe = c->_swipeDetector.get()) {
                swipe->enableInteraction(true);
            }
        });
}

void BottleBoxControl::boxSwiped() {
    const int count = static_cast<int>(_bottles.size());
    if (_swipeIndex < count) {
        _bottles[static_cast<std::size_t>(_swipeIndex)].Swipe();
        ++_swipeIndex;
    }
    // Checked after the increment, so the swipe that sends the last bottle also closes the
    // detector. With three bottles the index goes 1, 2, 3 and the third call closes it; with none,
    // the first swipe does.
    if (_swipeIndex >= count) {
        if (ItemDefSwipe_2* swipe = _swipeDetector.get()) {
            swipe->disableInteractionAtFinish = true;
            swipe->enableInteraction(false);
        }
    }
}

} // namespace game
