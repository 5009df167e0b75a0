#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefSwipe_2;

// The man on the bench: a touch makes him fidget, a swipe gets him up for a while, and only
// while he stands can the magnet he sat on be taken; after that he just sits.
class SittingManControl_deatSquare : public plat::Component {
public:
    static constexpr float TOUCH_DELAY = 0.2f;

    struct ManAnimationNames {
        static constexpr const char* get_up = "get_up";
        static constexpr const char* idle = "idle";
        static constexpr const char* idle2 = "idle2";
        static constexpr const char* sit_down = "sit_down";
        static constexpr const char* sit_down2 = "sit_down2";
    };

    plat::Handle<plat::SkeletonAnimation> _sittingMan;
    plat::Handle<ItemDefClick> FF_Magnet;
    plat::AudioClipRef _reactSound, _standUpSound;

    bool swiped() const { return _swiped; }
    bool canSwipe() const { return _canSwipe; }

    void onStarted() override;
    void RegisterOnManClicked();
    void RegisterManSwipe();

private:
    plat::Routine react();
    void showMagnet(bool shown);

    plat::Handle<ItemDefSwipe_2> _manSwipe;
    ClipReactions clips_;
    bool _magnetCollected = false;
    bool _canSwipe = true;
    bool _swiped = false;
};

} // namespace game
