/*
 * Declares a findable that is drawn by the log's skeleton until it is found, with clip events
 * deciding when it booms and when it can be clicked.
 */
#pragma once

#include "interaction/items/ItemDefClick.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
}

namespace game {

// A skunk shut in a hollow log that booms on every loop: sawn open, the skunk can be found.
class ItemSkunk : public ItemDefClick, public IItemActivateable {
public:
    static constexpr const char* LOG_CLOSED = "animation";
    static constexpr const char* LOG_OPENED = "animation2";
    static constexpr const char* LOG_OPENED_NO_SKUNK = "animation3";

    // Belongs to the log object and not to the skunk, hence the null checks before use.
    plat::Handle<plat::SkeletonAnimation> skunkAnim;
    plat::AudioClipRef skunkFart;
    plat::AudioClipRef skunkBoom;
    plat::AudioClipRef sawSound;

    void Initialize(Location* loc) override;
    void activateItemFunctionality() override;
    void actionFinished() override;

private:
    void AnimEnded(const plat::TrackEntry& e);
    void animStarted(plat::TrackEntry& e);
    // Queues one boom for the current pass of the closed loop.
    void boom();
    plat::Routine fart();

    plat::Handle<plat::AudioSource> audioSource_;
    ClipReactions clips_;
    // Keeps a repeated Initialize from adding a second start listener.
    bool isStartWatched_ = false;
};

} // namespace game
