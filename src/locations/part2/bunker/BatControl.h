#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The bat under the ceiling: a can placed for it wakes it, and it becomes findable.
class BatControl : public plat::Component {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* OPEN_WINGS = "item";
    static constexpr const char* IDLE_OPENED = "red_eyes";

    plat::Handle<ItemDefClick> batFind;
    plat::Handle<plat::SkeletonAnimation> batAnim;
    plat::AudioClipRef canOpenSound;
    plat::AudioClipRef drinkSound;

    void onStarted() override;
    // Bound in the scene.
    void canPlaced();
    void batCollected();
    void OnCanOpened();

private:
    ClipReactions clips_;
};

} // namespace game
