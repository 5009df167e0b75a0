#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"

namespace game {

// The notes of the playing gramophone, drawn by it and collected while the music plays.
class ItemGrammNotes : public ItemDefClick {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* PLAYING = "animation";

    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<plat::AudioSource> audioSource;

    void Initialize(Location* loc) override;
    void actionFinished() override;
    void playMusic();
};

} // namespace game
