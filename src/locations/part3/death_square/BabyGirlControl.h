#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ClickCatcher;
class ItemDefClick;

// The crying mother and her baby girl: a click readies the girl, a touch on the next brick walks
// her onto it; on the last brick the mother is happy again and the stars show.
class BabyGirlControl : public plat::Component {
public:
    static constexpr float WALK_TIME = 1.0f;

    struct GirlAnimationNames {
        static constexpr const char* click = "click";
        static constexpr const char* click_idle = "click_idle";
        static constexpr const char* idle = "idle";
        static constexpr const char* walk = "walk";
    };
    struct MotherAnimationNames {
        static constexpr const char* cry_idle = "cry_idle";
        static constexpr const char* happy = "happy";
        static constexpr const char* happy_idle = "happy_idle";
    };

    plat::Handle<plat::SkeletonAnimation> _babyGirl, _mother;
    plat::Handle<ClickCatcher> _babyGirlCatcher, _motherCatcher;
    std::vector<plat::Handle<ItemDefClick>> _bricks; // in walking order
    plat::Handle<ItemDefClick> FF_Stars;
    plat::AudioClipRef _happyWomanSound, _womanCrySound, _happyGirl;

    int brickIndex() const { return _brickIndex; }

    void onStarted() override;
    void RegisterOnGirlClicked();
    void RegisterOnMotherClicked();
    void RegisterOnBrickClicked(ItemDefClick& brick);

private:
    ClipReactions clips_;
    int _brickIndex = 0;
};

} // namespace game
