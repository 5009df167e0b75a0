#pragma once

#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The bird flying to and fro over the square: the click target of the way it faces takes a
// click, which drops its feather there; the bird goes once the leg it is on has ended.
class BirdControl_DeathSquare : public plat::Component {
public:
    plat::Handle<ItemDefClick> _clickCatcher;        // facing as set up (x scale 1)
    plat::Handle<ItemDefClick> _clickCatcherFlipped; // facing the other way (x scale -1)
    plat::Handle<ItemDefClick> FF_Feather;
    plat::Handle<plat::SkeletonAnimation> _bird;
    plat::Handle<plat::Animator> _animator;

    bool collected() const { return _collected; }

    void onStarted() override;
    // Bound to the end of each flight leg of the bird's animator.
    void AnimationCompleted();

private:
    void RegisterClick(ItemDefClick& target);

    bool _collected = false;
};

} // namespace game
