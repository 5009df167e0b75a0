#pragma once

#include "core/util/EventSubscription.h"
#include "interaction/items/ItemInter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

// The jack-in-the-box: the first click springs it open with a scare and a mad laugh; later clicks
// make the jack laugh again. It takes no click while it springs.
class CI_JackBoxFest : public ItemInter {
public:
    static constexpr const char* CLICKED = "click";
    static constexpr const char* CLOSED = "close";
    static constexpr const char* IDLE = "idle";
    static constexpr const char* OPEN = "open";
    static constexpr float LAUGH_DELAY = 0.4f;

    plat::AudioClipRef scarySound;
    plat::AudioClipRef madLoughSound;
    bool isFirstClick = true;

    plat::SkeletonAnimation* skAnim() const { return skAnim_.get(); }

    void Initialize(Location* loc) override;
    void clicked() override;
    void animStarted(plat::TrackEntry& entry);
    void animEnded(plat::TrackEntry& entry);

private:
    static bool springs(const plat::TrackEntry& entry);

    plat::Handle<plat::SkeletonAnimation> skAnim_;
    plat::Handle<plat::AudioSource> audioSource_;
    EventSubscription<plat::SkeletonAnimation, plat::TrackEntry&> started_;
    EventSubscription<plat::SkeletonAnimation, plat::TrackEntry&> ended_;
};

} // namespace game
