#pragma once

#include "interaction/items/ItemInter.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

// The goose of the code-item yard: quacks at a double click and walks away.
class CI_ItemGoose : public ItemInter {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* CLICK = "click";
    static constexpr const char* WALK = "walk";

    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::AudioClipRef gooseQuak;

    plat::AudioSource* audioSource() const { return audioSource_.get(); }

    void Initialize(Location* loc) override;
    void doubleClicked() override;

private:
    plat::Handle<plat::AudioSource> audioSource_;
    ClipReactions clips_;
};

} // namespace game
