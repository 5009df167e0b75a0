#pragma once

#include "core/util/EventSubscription.h"
#include "interaction/items/ItemInter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemRabbitHat;

// The boy who wants balloons: each balloon dropped on him counts; with the fourth he flies up
// under them and the rabbit's hat he stood by is left on the ground.
class BoyWithBalls : public ItemInter, public IItemActivateable {
public:
    static constexpr int TOTAL_BALLS_COUNT = 4;
    static constexpr const char* IDLE = "idle";
    static constexpr const char* MOVING_UP = "up_1";
    static constexpr const char* IDLING_UP = "up_2";

    plat::Handle<ItemRabbitHat> rabbitHat;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<plat::GameObject> ballParent;
    plat::AudioClipRef boyFlySound;
    float flyHeight = 0.0f; // how far "up_1" carries him, world units
    int ballCounter = 0;

    void Initialize(Location* loc) override;
    void activateItemFunctionality() override;
    void animEnded(plat::TrackEntry& entry);

private:
    plat::Handle<plat::AudioSource> audioSource_;
    EventSubscription<plat::SkeletonAnimation, plat::TrackEntry&> completion_;
};

} // namespace game
