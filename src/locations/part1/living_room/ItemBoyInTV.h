#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

class ItemCassette;
class ItemCat;

// The goal: the cat leaves the cassette, which goes into the TV, and the boy speaks from it.
class ItemBoyInTV : public ItemLastElementToFind {
public:
    static constexpr const char* IDLE_TV_ANIM = "animation2";

    plat::Handle<ItemCat> cat;
    plat::Handle<ItemCassette> cassette;
    plat::Handle<plat::SkeletonAnimation> skAnimTV;
    plat::Handle<NarrativeCloud> narrativeCloud;
    std::string PLAY_TV_ANIM = "animation";
    plat::Handle<plat::AudioSource> audioSource;

    void Initialize(Location* loc) override;
    void activate() override;
    void playTV();
};

} // namespace game
