#pragma once

#include "locations/part3/stone_house/IFindableFromWell.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

namespace game {

class ItemDefDrag_2;

// A bucket of water in place of the well's empty one; it rides the rope until it is taken.
class WaterBucket : public plat::Component, public IFindableFromWell {
public:
    plat::Handle<plat::SpriteRenderer> _bucket;
    plat::Handle<ItemDefDrag_2> _waterBucket;
    plat::SceneEvent<> OnActionComplete;
    plat::SceneEvent<> _onItemFound;

    bool IsItemFound() const override { return _isFound; }
    bool IsItemUsed() const override { return _isUsed; }
    bool IsItemInited() const { return _isInited; }
    bool isChasing() const { return static_cast<bool>(_chaseRope); }
    void InitItem() override;
    void OnItemFound() override;
    void EnableInteraction(bool enable) override;
    // Bound in the scene: false while the player holds the bucket.
    void ChaseRope(bool chase);

private:
    plat::Routine follow();

    bool _isFound = false;
    bool _isUsed = false;
    bool _isInited = false;
    bool _subscribed = false;
    plat::RoutineHandle _chaseRope;
};

} // namespace game
