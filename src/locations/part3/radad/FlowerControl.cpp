/*
 * Drives the book's animations from three events: the key placed, a swipe and the flower
 * collected. Book and flower start hidden; the key shows the book, and a count of swipes picks the
 * page. One completion listener turns a finished opening into its matching idle loop. An empty
 * handle is skipped and the rest still runs.
 */
#include "locations/part3/radad/FlowerControl.h"

#include "interaction/items/ItemInter.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/scene/GameObject.h"

namespace game {

void FlowerControl::onStarted() {
    if (ItemInter* f = flower.get()) {
        f->gameObject().setActive(false);
    }
    if (plat::SkeletonAnimation* book = bookAnim.get()) {
        book->gameObject().setActive(false);
    }
}

void FlowerControl::OnKeyPlaced() {
    plat::SkeletonAnimation* book = bookAnim.get();
    if (!book) {
        return;
    }
    book->gameObject().setActive(true);
    book->setAnimation(0, IDLE, true);
    // Added once, however often the key event comes; a second listener would handle each
    // completion twice.
    if (!_listening) {
        _listening = true;
        plat::Handle<FlowerControl> self(this);
        book->onComplete.add([self](plat::TrackEntry& e) {
            if (FlowerControl* c = self.get()) {
                c->AnimCompleted(e);
            }
        });
    }
}

void FlowerControl::OnBookSwiped() {
    // The count before this swipe decides. The first swipe has k = 0 and plays OPEN_PAGE; the
    // second has k = 1, plays OPEN_FLOWER, shows the flower and turns swiping off.
    const int k = swipeIndex++;
    plat::SkeletonAnimation* book = bookAnim.get();
    ItemDefSwipe_2* swipe = bookSwipe.get();
    ItemInter* f = flower.get();
    if (k == 1) {
        if (book) {
            book->setAnimation(0, OPEN_FLOWER, false);
        }
        if (swipe) {
            swipe->enableInteraction(false);
            swipe->disableInteractionAtFinish = true;
        }
        if (f) {
            f->gameObject().setActive(true);
        }
        return;
    }
    if (book) {
        book->setAnimation(0, OPEN_PAGE, false);
    }
    if (swipe) {
        swipe->enableInteraction(true);
        swipe->disableInteractionAtFinish = false;
    }
    if (f) {
        f->gameObject().setActive(false);
    }
}

void FlowerControl::AnimCompleted(plat::TrackEntry& entry) {
    plat::SkeletonAnimation* book = bookAnim.get();
    if (!book) {
        return;
    }
    // Completions of the looped idles match neither name and change nothing.
    if (entry.animationName() == OPEN_PAGE) {
        book->setAnimation(0, IDLE, true);
    } else if (entry.animationName() == OPEN_FLOWER) {
        book->setAnimation(0, IDLE_FLOWER, true);
    }
}

void FlowerControl::OnFlowerCollected() {
    if (plat::SkeletonAnimation* book = bookAnim.get()) {
        book->setAnimation(0, IDLE, true);
    }
}

} // namespace game
