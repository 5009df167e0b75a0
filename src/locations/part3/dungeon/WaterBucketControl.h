#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

namespace game {

class DungeonPipeControl;
class ItemDefDrag_2;
class ItemMovedAfterSwiped;

// The bucket under the pipe and the broom: the bucket fills from the drip (whichever comes
// first, bucket or water), the dry broom dipped in it sweeps the floor, and the dirty broom
// rinsed in it darkens the water, which shows the bucket as a find.
class WaterBucketControl : public plat::Component {
public:
    static constexpr float FILL_TIME = 2.0f;
    static constexpr float DIP_DEPTH = 0.6f;
    static constexpr float DIP_TIME = 0.15f;
    static constexpr int WET_DIPS = 5;   // three dips, ending down
    static constexpr int RINSE_DIPS = 6; // three dips, ending up
    static constexpr float DIRT_TIME = 0.9f;
    static constexpr float PUT_ASIDE_TIME = 1.0f;

    plat::Handle<DungeonPipeControl> _pipeControl;
    plat::Handle<ItemDefDrag_2> _broom, _broomWet, _dirtyBroom;
    plat::Handle<ItemMovedAfterSwiped> _bucket;
    plat::Handle<plat::SpriteRenderer> _bucketWater, _bucketDirt, _floorDirt;
    plat::Handle<plat::GameObject> _broomFloorDirtTarget;
    plat::Handle<plat::SkeletonAnimation> _broomSpine;
    plat::Handle<plat::GameObject> FF_BucketClickCatcher; // the bucket find's click target
    glm::vec3 DirtyBroomReturnPos{0.0f};                  // local
    plat::AudioClipRef _broomSmack, _broomFloor;

    bool isFull() const { return _waterFilledWithWater; }
    int fills() const { return _fills; }

    void onStarted() override;

private:
    void FillBucketWithWater();
    void RegisterBroomPlacementInBucket();
    void RegisterBroomPlacementOnDirt();
    void RegisterDirtyBroomPlacementInBucket();
    plat::TweenRef dip(ItemDefDrag_2& broom, int loops);

    ClipReactions clips_;
    bool _waterFilledWithWater = false;
    int _fills = 0;
};

} // namespace game
