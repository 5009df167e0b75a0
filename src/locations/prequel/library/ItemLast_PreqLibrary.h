#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
}

namespace game {

class ItemDefDrag_2;

// The library's goal: the parrot that guards the key flies off once everything is found; the key
// opens the book, and a click on the book ends the visit.
class ItemLast_PreqLibrary : public ItemLastElementToFind {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* CLICK = "fake";
    static constexpr const char* FLY = "fly";

    plat::Handle<plat::SkeletonAnimation> parrot;
    plat::Handle<ItemDefDrag_2> key;
    plat::AudioClipRef parrotClickSound;

    void Initialize(Location* loc) override;
    void activate() override;
    void parrotClicked();
    void bookClicked();

private:
    plat::Handle<plat::AudioSource> audio_;
    ClipReactions clips_;
    bool ended_ = false;
};

} // namespace game
