#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
class GameObject;
} // namespace plat

namespace game {

// The feather dropped on the sleeping girl: it tickles her nose three times before she wakes.
class Feather : public ItemDefDrag_2 {
public:
    static constexpr const char* WAKE_UP = "wake_up";

    plat::Handle<plat::SkeletonAnimation> girl;
    plat::Handle<plat::GameObject> featherAnim;
    plat::AudioClipRef girlSound;

    void onStarted() override;
    void actionFinished() override;

private:
    plat::Routine tickle();

    plat::Handle<plat::AudioSource> audio_;
};

} // namespace game
