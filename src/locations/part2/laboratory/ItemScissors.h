#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
class ParticleSystem;
} // namespace plat

namespace game {

class FrameAnimation;

// The scissors: dropped on the grass they snip a while, grass flying, then go back to their place
// to be used again.
class ItemScissors : public ItemDefDrag_2 {
public:
    plat::Action<> onAnimStared;
    plat::Action<> onAnimFinished;
    plat::Handle<plat::ParticleSystem> grassParticle;
    plat::Handle<FrameAnimation> scissorsFrameAnimation;
    plat::AudioClipRef scissorsSound;
    plat::Handle<plat::AudioSource> scissorsAudio;

    bool isCutting() const { return isCutting_; }

    bool IsDecoy() const override { return true; }
    void Initialize(Location* loc) override;
    void touchUp(bool isDragged) override;

private:
    plat::Routine StartScissorsAnimation(bool isDragged);
    plat::Routine StartSound();

    bool isCutting_ = false;
};

} // namespace game
