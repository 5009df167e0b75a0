#pragma once

#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"

namespace game {

// A spider on its web: a click disturbs it, a swipe in any direction drops it down and shows
// what it sat on (finished only by its own direction).
class ItemSpider : public ItemDefSwipe {
public:
    static constexpr const char* IDLE_ANIM = "animation3";
    static constexpr const char* DISTURBED_ANIM = "animation";
    static constexpr const char* MOVE_DOWN_ANIM = "animation2";
    static constexpr float SHOW_ITEM_DELAY = 0.2f;

    plat::Handle<ItemDefClick> itemDefUnderSpider; // may be absent
    plat::AudioClipRef webTouchSound;
    plat::Handle<plat::SkeletonAnimation> skAnim;

    void Initialize(Location* loc) override;
    void clicked() override;
    void swiped(SwipeDirection dir) override;

private:
    void play(const char* name, bool loop);
    void onAnimCompleted(const plat::TrackEntry& entry);

    ClipReactions clips_;
};

} // namespace game
