#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>

namespace game {

// Waldo in his disguise by the tower: he idles, and at the end takes his head cover off.
class ClockTowerWaldoControl : public plat::Component {
public:
    // His clips, by their names in the skeleton.
    struct waldoAnimationNames {
        static constexpr const char* waldo_idle_1 = "waldo_idle_1";
        static constexpr const char* waldo_idle_2 = "waldo_idle_2";
        static constexpr const char* waldo_takeOff = "waldo_takeOff";
    };

    plat::Handle<plat::SkeletonAnimation> _waldo;
    plat::AudioClipRef _headCoverTakeOffSound, _laugh, _reveal;

    void onStarted() override;
    void PlayHeadCoverTakeOffAnimation(std::function<void()> onFinished);

private:
    ClipReactions clips_;
};

} // namespace game
