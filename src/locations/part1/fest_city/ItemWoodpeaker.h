#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemWormInWood;

// The woodpecker on its post: a double click sets it digging; after the third dig a worm shows
// in the wood, where a click pulls it out.
class ItemWoodpeaker : public ItemInter {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* DIG = "dig";
    static constexpr const char* WORM_OUT = "idle2";
    static constexpr const char* NO_WORM = "idle_3";
    static constexpr int WORM_AT_DIG = 2; // the count the third completed dig finds

    plat::Handle<ItemWormInWood> worm;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::AudioClipRef woodKnockSound;
    int digLoopCounter = 0;

    void Initialize(Location* loc) override;
    void doubleClicked() override;
    void animEnded(plat::TrackEntry& entry);
    void wormPulledOut();
    int subscriptions() const { return subscriptions_; }

    void onDestroyed() override;

private:
    void subscribe();
    void unsubscribe();

    plat::Handle<plat::AudioSource> audioSource_;
    plat::Handle<plat::SkeletonAnimation> subscribedTo_;
    plat::ListenerToken token_ = 0;
    // Every double click adds a listener to the digging: each completed dig is counted once per
    // listener.
    int subscriptions_ = 0;
};

} // namespace game
