#pragma once

#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemInter.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"

namespace game {

// A bat asleep under the roof: a click opens its wings for a moment, and while they are open what
// it hides can be taken. Once that is gone it opens them with nothing under them.
class TunnelBat : public ItemInter {
public:
    static constexpr const char* IDLE_CLOSE = "close wings idle";
    static constexpr const char* OPEN_CLOSE = "open wings s icon";
    static constexpr const char* OPEN_CLOSE_NO_ITEM = "open wings";
    static constexpr const char* OPEN_FINISH_EVENT = "open";
    static constexpr const char* CLOSE_START_EVENT = "close";

    plat::Handle<ItemDefClick> hiddenItem; // may be none
    plat::AudioClipRef clickSound;
    plat::Handle<plat::SkeletonAnimation> anim;

    void Initialize(Location* loc) override;
    void clicked() override;
    // The hidden item was taken.
    void OnItemInterDetached();

private:
    void onEvent(const plat::SkeletonEvent& e);

    ClipReactions _clips;
    plat::ListenerToken _eventToken = 0;
    plat::ListenerToken _takenToken = 0;
};

} // namespace game
