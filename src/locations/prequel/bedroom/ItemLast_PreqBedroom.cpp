/*
 * Takes a last goal through its stages: Initialize locks the book, activate swaps the still poster
 * for the animated one, two calls of posterSwiped unlock the book, and bookClicked reports
 * completion. swipedCounter holds the progress, and ended_ keeps the report to one.
 */
#include "locations/prequel/bedroom/ItemLast_PreqBedroom.h"

#include "interaction/anim/FrameAnimation.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemLast_PreqBedroom::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    if (ItemDefSwipe_2* poster = frameAnimInter.get()) {
        // Both components are looked up once here; posterSwiped relies on them, so Initialize has
        // to run first.
        frameAnimation_ = poster->gameObject().getComponent<FrameAnimation>();
        animSr_ = poster->gameObject().getComponent<plat::SpriteRenderer>();
    }
    if (ClickCatcher* book = bookOnWall.get()) {
        book->enableInteraction(false);
    }
}

void ItemLast_PreqBedroom::activate() {
    if (plat::GameObject* still = posterInit.get()) {
        still->setActive(false);
    }
    if (ItemDefSwipe_2* poster = frameAnimInter.get()) {
        poster->gameObject().setActive(true);
    }
    isAnimActive = true;
}

void ItemLast_PreqBedroom::posterSwiped() {
    if (isAnimActive) {
        // The animation is removed before a sprite is set by hand, so it can't go on changing the
        // picture.
        if (FrameAnimation* anim = frameAnimation_.get()) {
            anim->StopAnim();
            engine().destroy(*anim);
        }
        isAnimActive = false;
    }
    ++swipedCounter;
    plat::SpriteRenderer* sr = animSr_.get();
    ItemDefSwipe_2* poster = frameAnimInter.get();
    // Swipe 1 shows sprite_1; swipe 2 shows sprite_2 and hands input over from the poster to the
    // book.
    if (swipedCounter == 1 && sr) {
        sr->setSprite(sprite_1);
    } else if (swipedCounter == 2) {
        if (sr) {
            sr->setSprite(sprite_2);
        }
        if (poster) {
            poster->disableInteractionAtFinish = true;
            poster->enableInteraction(false);
        }
        if (ClickCatcher* book = bookOnWall.get()) {
            book->enableInteraction(true);
        }
    }
}

void ItemLast_PreqBedroom::bookClicked() {
    if (ended_) {
        return;
    }
    ended_ = true;
    lastActionCompletedCallback.invoke(true);
}

} // namespace game
