#pragma once

#include "interaction/items/ItemInter.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/routine/Routine.h"

namespace game {

class BackyardSounds;

// The goose: protests at every touch; fed from the scene, it lays the egg.
class ItemGoose : public ItemInter {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* BRING_EGG = "egg";
    static constexpr const char* FALSE_CLICK = "fals_click";

    plat::Handle<ItemInter> egg;
    plat::Handle<plat::SkeletonAnimation> skAnim;

    void Initialize(Location* loc) override;
    void clicked() override { protest(); }
    void doubleClicked() override { protest(); }
    void swiped(SwipeDirection) override { protest(); }

    // Bound in the scene.
    void FeedMe();
    void OnEggCollected();

private:
    void protest();
    void onAnimationComplete(const plat::TrackEntry& entry);
    plat::Routine layingSounds();

    BackyardSounds* sounds_ = nullptr;
    ClipReactions clips_;
};

} // namespace game
