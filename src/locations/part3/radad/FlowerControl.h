#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefSwipe_2;
class ItemInter;

// The book in the chest: the key brings it out, a swipe turns a page, the second swipe opens the
// page with the pressed flower.
class FlowerControl : public plat::Component {
public:
    static constexpr const char* IDLE = "idle2";
    static constexpr const char* IDLE_FLOWER = "idle";
    static constexpr const char* OPEN_PAGE = "open";
    static constexpr const char* OPEN_FLOWER = "open_with_f";

    plat::Handle<plat::SkeletonAnimation> bookAnim;
    plat::Handle<ItemDefSwipe_2> bookSwipe;
    plat::Handle<ItemInter> flower;

    int swipes() const { return swipeIndex; }

    void onStarted() override;
    // Bound to the key's, the book's and the flower's finishes.
    void OnKeyPlaced();
    void OnBookSwiped();
    void OnFlowerCollected();
    void AnimCompleted(plat::TrackEntry& entry);

private:
    int swipeIndex = 0;
    bool _listening = false;
};

} // namespace game
