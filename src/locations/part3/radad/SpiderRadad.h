#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The spider on its thread: a click makes it twitch; swiped, it drops down and lets the necklace go.
class SpiderRadad : public ItemDefSwipe_2 {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOVE_DOWN = "down";
    static constexpr const char* DOWN_IDLE = "down_idle";

    plat::Handle<ItemDefClick> necklace;

    plat::SkeletonAnimation* skeleton() const { return skAnim.get(); }

    void Initialize(Location* loc) override;
    void clicked() override;
    void actionFinished() override;
    void OnAnimEnded(plat::TrackEntry& entry);

private:
    plat::Handle<plat::SkeletonAnimation> skAnim;
    bool _listening = false;
};

} // namespace game
