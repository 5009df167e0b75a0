/*
 * Drives the woman's clips and shows the mug that fits them. A drop of the mug reaches mugMoved,
 * which counts the sip, changes the mug's look and plays the matching drink clip; the end of a
 * clip that does not loop brings idle back. Each clip start runs animStarted, which picks the
 * visible mug from the sip state and isSwiped_.
 */
#include "locations/part2/fbi_storage/TeabagControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part2/fbi_storage/ItemMug.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"

#include <algorithm>

namespace game {

void TeabagControl::onStarted() {
    plat::Handle<TeabagControl> self(this);
    if (plat::SkeletonAnimation* sk = womenAnim.get()) {
        sk->onComplete.add([self](plat::TrackEntry& e) {
            if (self) {
                self->animEnded(e);
            }
        });
        sk->onStart.add([self](plat::TrackEntry& e) {
            if (self) {
                self->animStarted(e);
            }
        });
        sk->onEvent.add([self](plat::TrackEntry&, const plat::SkeletonEvent&) {
            if (self) {
                self->eventCalled();
            }
        });
    }
    mugMoveCounter_ = 0;
    if (ItemMug* m = mug.get()) {
        // The answer is what ItemMug stores as its empty flag.
        m->mugPlaced.add([self] { return self && self->mugMoved(); });
    }
    // Played after the callbacks are added, so that animStarted can hear this first start.
    playClip(womenAnim, IDLE, true);
    setShown(teabag, false);
}

bool TeabagControl::mugIsEmpty() const {
    const ItemMug* m = mug.get();
    return m && m->isEmpty();
}

bool TeabagControl::mugMoved() {
    // The mug holds three sips and no more: a look past the empty one is never asked for.
    const int last = std::min(SIPS, static_cast<int>(mugSprites.size()) - 1);
    if (mugMoveCounter_ >= last) {
        return true;
    }
    if (ItemMug* m = mug.get()) {
        // Sprite 0 is the full mug, so the first sip shows sprite 1 and plays "drink_1".
        m->changeOriginSprite(mugSprites[static_cast<std::size_t>(mugMoveCounter_ + 1)]);
    }
    ++mugMoveCounter_;
    playClip(womenAnim, DRINKS_PREFIX + std::to_string(mugMoveCounter_), false);
    return mugMoveCounter_ == SIPS;
}

void TeabagControl::eventCalled() {
    // The counter is raised before the drink clip plays, so sips one and two use sippingTeaSound_2
    // and the third uses sippingTeaSound_1.
    SoundManager::PlaySound(mugMoveCounter_ < SIPS ? sippingTeaSound_2 : sippingTeaSound_1, 1.0f);
}

void TeabagControl::womenClicked() {
    // Before any sip this gives "click_1"; after the third, 4 is clamped to "click_3" until the
    // mug has been swiped.
    const std::string clip = mugIsEmpty() && isSwiped_
                                 ? std::string(CLICK_EMPTY)
                                 : CLICK + std::to_string(std::clamp(mugMoveCounter_ + 1, 1, SIPS));
    playClip(womenAnim, clip, false);
    SoundManager::PlaySound(womenWowSound, 1.0f);
}

void TeabagControl::animStarted(const plat::TrackEntry& entry) {
    // During any clip but idle all three mugs are hidden.
    const bool idle = entry.animationName() == IDLE;
    const bool empty = mugIsEmpty();
    setShown(mug, !empty && idle);
    setShown(mugToSwipe, !isSwiped_ && empty && idle);
    setShown(mugEmpty, isSwiped_ && idle);
}

void TeabagControl::animEnded(const plat::TrackEntry& entry) {
    // Looping clips also report completion on every pass, and idle must not be restarted each
    // time.
    if (!entry.loop() && entry.animationName() != IDLE) {
        playClip(womenAnim, IDLE, true);
    }
}

void TeabagControl::mugSwiped() {
    // Set before idle is played again, because animStarted reads it to swap the mug to swipe for
    // the empty one.
    isSwiped_ = true;
    setShown(teabag, true);
    playClip(womenAnim, IDLE, true);
}

} // namespace game
