/*
 * Plays one clip per accepted swipe and turns interaction off until that clip completes, so page
 * turns cannot overlap. The third completion shows the item instead of waking the book again.
 */
#include "locations/part2/library/BookControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"

namespace game {

void BookControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    setShown(itemToCollect, false);
    playClip(skAnim, START_ANIM_NAME, false);
    // A second Initialize must not add the callback again, or animEnded would run twice for each
    // clip.
    if (plat::SkeletonAnimation* sk = skAnim.get(); sk && !subscribed_) {
        subscribed_ = true;
        plat::Handle<BookControl> self(this);
        sk->onComplete.add([self](plat::TrackEntry& e) {
            if (self) {
                self->animEnded(e);
            }
        });
    }
    swipeCounter_ = 0;
}

void BookControl::swiped(SwipeDirection dir) {
    ItemInter::swiped(dir);
    if (dir != SwipeDirection::down && dir != SwipeDirection::right) {
        return;
    }
    if (swipeCounter_ >= static_cast<int>(animNames.size())) {
        return;
    }
    playClip(skAnim, animNames[swipeCounter_], false);
    ++swipeCounter_;
    enableInteraction(false);
    SoundManager::PlaySound(browseBookSound, 1.0f);
}

void BookControl::animEnded(const plat::TrackEntry&) {
    // The counter went up when the clip started: 1 or 2 wakes the book for another swipe, 3 means
    // the last page is open.
    if (swipeCounter_ > 2) {
        setShown(itemToCollect, true);
        return;
    }
    enableInteraction(true);
}

void BookControl::itemCollected() {
    setSpriteShown(itemToCollect, true);
    playClip(skAnim, FINAL_ANIM_NAME, false);
}

} // namespace game
