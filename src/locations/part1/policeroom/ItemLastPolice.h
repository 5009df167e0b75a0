#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "locations/kit/ClipReactions.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
class SkeletonAnimation;
} // namespace plat

namespace game {

// The goal: a folder on the desk that flaps open once everything is found; a touch opens it fully
// and ends the location with its clue.
class ItemLastPolice : public ItemLastElementToFind {
public:
    static constexpr const char* IDLE_BEFORE = "1 idle";
    static constexpr const char* OPEN_PART = "2 open";
    static constexpr const char* OPEN_FULL = "3 open full";
    static constexpr const char* IDLE_AFTER = "4 idle";

    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::AudioClipRef paperFlapping;

    void Initialize(Location* loc) override;
    void activate() override;
    void touchDown() override;

private:
    plat::Handle<plat::AudioSource> audioSource_;
    ClipReactions clips_;
};

} // namespace game
