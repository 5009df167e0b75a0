#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

// The branch of the code-item yard: swiped, it shakes and the sloth in it answers.
class CI_ItemBranch : public ItemDefSwipe_2 {
public:
    static constexpr const char* BRANCH_ANIM = "animation";

    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::AudioClipRef slothSound;

    plat::AudioSource* audioSource() const { return audioSource_.get(); }

    void Initialize(Location* loc) override;
    void actionFinished() override;

private:
    plat::Handle<plat::AudioSource> audioSource_;
    ClipReactions clips_;
};

} // namespace game
