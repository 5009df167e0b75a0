#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace game {

// The broom: dropped on the cobweb it sweeps it away, then it is put aside.
class ItemBroom : public ItemDefDrag_2 {
public:
    plat::Handle<plat::SpriteRenderer> web;
    plat::Handle<plat::Animator> animator;
    plat::AudioClipRef broomSound;

    void Initialize(Location* loc) override;
    void actionFinished() override;
    void playSound();

private:
    plat::Routine makeAnim();

    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
