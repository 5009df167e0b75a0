/*
 * Runs the flame of a draggable match. Touching the match shows the flame and plays the lighting
 * clip once; the end of that clip hands over to the looping idle clip, and letting go hides the
 * flame and clears its tracks. The flame takes the match's sorting layer one order higher, on a
 * touch and again after the match has moved back.
 */
#include "locations/part2/library/ItemMatch.h"

#include "locations/kit/SceneRefs.h"
#include "platform/anim/SkeletonAnimation.h"

namespace game {

void ItemMatch::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    // A second Initialize must not add the listener twice.
    if (!subscribed_) {
        subscribed_ = true;
        plat::Handle<ItemMatch> self(this);
        onMovedBackAfterOutsidePlaced.add([self] {
            if (self) {
                self->ONMovedBackAfterOutsidePlaced();
            }
        });
    }
}

void ItemMatch::onStarted() {
    ItemDefDrag_2::onStarted();
    if (plat::SkeletonAnimation* fire = fireAnim.get()) {
        // The colour is set while the flame is active; the match then starts unlit.
        fire->gameObject().setActive(true);
        fire->setColor(color);
        fire->gameObject().setActive(false);
    }
}

void ItemMatch::flameWithMatch() {
    plat::SkeletonAnimation* fire = fireAnim.get();
    const plat::SpriteRenderer* match = srs();
    if (fire && match) {
        fire->setSortingLayerName(match->sortingLayerName());
        fire->setSortingOrder(match->sortingOrder() + 1);
    }
}

void ItemMatch::touchDown() {
    ItemDefDrag_2::touchDown();
    plat::SkeletonAnimation* fire = fireAnim.get();
    if (!fire) {
        return;
    }
    fire->gameObject().setActive(true);
    // Letting go before the lighting clip completes leaves the listener in place, and the next
    // touch reuses it.
    if (!listening_) {
        listening_ = true;
        plat::Handle<ItemMatch> self(this);
        animEndedToken_ = fire->onComplete.add([self](plat::TrackEntry& e) {
            if (self) {
                self->animEnded(e);
            }
        });
    }
    fire->setAnimation(0, FIRE_START, false);
    flameWithMatch();
}

void ItemMatch::animEnded(const plat::TrackEntry& entry) {
    if (entry.animationName() != FIRE_START) {
        return;
    }
    playClip(fireAnim, FIRE_IDLE, true);
    if (plat::SkeletonAnimation* fire = fireAnim.get()) {
        fire->onComplete.remove(animEndedToken_);
    }
    listening_ = false;
}

void ItemMatch::touchUp(bool isDragged) {
    ItemDefDrag_2::touchUp(isDragged);
    if (plat::SkeletonAnimation* fire = fireAnim.get()) {
        fire->gameObject().setActive(false);
        fire->clearTracks();
    }
}

void ItemMatch::ONMovedBackAfterOutsidePlaced() {
    flameWithMatch();
}

} // namespace game
