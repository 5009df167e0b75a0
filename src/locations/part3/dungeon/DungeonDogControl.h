#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefDrag_2;

// The guard dog by the cell: it barks at every click until the flute plays it to sleep, and
// drops the cell's key as it falls asleep.
class DungeonDogControl : public plat::Component {
public:
    // Its clips, by their names in the skeleton.
    struct DogAnimNames {
        static constexpr const char* idle = "idle";
        static constexpr const char* sleep = "sleep";
        static constexpr const char* sleep3 = "sleep3";
    };

    plat::Handle<plat::SkeletonAnimation> _dog; // a ClickCatcher on the same object
    plat::Handle<ItemDefDrag_2> _key;
    plat::AudioClipRef _dogBark, _keyDrop;
    plat::Action<> OnFallAsleep;

    bool isAsleep() const { return _isAsleep; }

    void onStarted() override;
    void Sleep();

private:
    void clicked();

    ClipReactions clips_;
    bool _isAsleep = false;
};

} // namespace game
