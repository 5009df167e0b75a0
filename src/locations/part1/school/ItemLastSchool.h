#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"

namespace game {

class SchoolSounds;

// The goal: the blackboard, cleaned with the sponge once everything is found.
class ItemLastSchool : public ItemLastElementToFind, public IItemActivateable {
public:
    static constexpr const char* IDLE = "idlle";
    static constexpr const char* READY = "animation";
    static constexpr const char* MOVE_SPONGE = "MoveSponge";

    plat::Handle<ItemInter> sponge;
    plat::Handle<plat::Animator> spongeAnimator;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    SchoolSounds* sounds = nullptr;
    plat::Handle<plat::AudioSource> audioSource;

    void Initialize(Location* loc) override;
    void activate() override;
    void activateItemFunctionality() override;
    // Animation events of the sponge's clip.
    void playSpongeSound();
    void spongeAnimEnded();
};

} // namespace game
