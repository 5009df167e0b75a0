/*
 * Keeps the spider idling; a click plays the disturbed clip, whose completion returns to idle. A
 * swipe ends this cycle by starting the item's appearance, playing the drop clip once and locking
 * the spider.
 */
#include "locations/part1/bedroom/ItemSpider.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemSpider::play(const char* name, bool loop) {
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, name, loop);
    }
}

void ItemSpider::Initialize(Location* loc) {
    ItemDefSwipe::Initialize(loc);
    play(IDLE_ANIM, true);
    if (ItemDefClick* under = itemDefUnderSpider.get()) {
        under->gameObject().setActive(false);
    }
    if (auto* sk = skAnim.get()) {
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { onAnimCompleted(e); });
    }
}

void ItemSpider::onAnimCompleted(const plat::TrackEntry& entry) {
    if (entry.animationName() == DISTURBED_ANIM) {
        play(IDLE_ANIM, true);
    }
}

void ItemSpider::clicked() {
    play(DISTURBED_ANIM, false);
}

void ItemSpider::swiped(SwipeDirection dir) {
    ItemDefSwipe::swiped(dir);
    if (ItemDefClick* under = itemDefUnderSpider.get()) {
        // The routine runs on the spider, since Initialize has made the item's own object
        // inactive.
        startRoutine(under->showCoin(SHOW_ITEM_DELAY));
    }
    play(MOVE_DOWN_ANIM, false);
    enableInteraction(false);
    clips_.clear(); // dropped, it stays down
    SoundManager::PlaySound(webTouchSound, 1.0f);
}

} // namespace game
