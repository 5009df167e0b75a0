#pragma once

#include "core/util/EventSubscription.h"
#include "interaction/items/ItemInter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The sweet couple on the bench: clicks make them cross; the bouquet makes them happy, and a
// heart rises between them, to be found.
class ItemSweetCouple : public ItemInter, public IItemActivateable {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* ANGRY = "angry";
    static constexpr const char* HAPPY_HEARTS = "happy";
    static constexpr const char* HAPPY_NO_HEARTS = "happy2";

    plat::Handle<ItemDefClick> heart;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::AudioClipRef angrySound;
    plat::AudioClipRef happySound;

    void Initialize(Location* loc) override;
    void clicked() override;
    void activateItemFunctionality() override;
    void animEnded(plat::TrackEntry& entry);
    void heartCollected();

private:
    plat::Handle<plat::AudioSource> audioSource_;
    EventSubscription<plat::SkeletonAnimation, plat::TrackEntry&> completion_;
};

} // namespace game
