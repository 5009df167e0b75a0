#pragma once

#include "interaction/items/ItemInter.h"
#include "locations/kit/ClipReactions.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The tree: each click shakes it; the third shake drops the can and the tree takes no more.
class TreeControl : public ItemInter {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* SHAKE = "shake";
    static constexpr const char* CAN_FALL = "shake_channed_food";
    static constexpr int SHAKES = 3;

    plat::Handle<ItemDefClick> can;
    plat::Handle<plat::SkeletonAnimation> treeAnim;
    plat::AudioClipRef shakeSound;
    plat::AudioClipRef _canSound;

    int counter() const { return counter_; }

    void Initialize(Location* loc) override;
    void clicked() override;

private:
    void animEnded(const plat::TrackEntry& entry);

    ClipReactions clips_;
    int counter_ = 0;
};

} // namespace game
