#pragma once

#include "interaction/items/ItemDefSpin.h"
#include "locations/part3/stone_house/WellQueue.h"
#include "platform/render/SpriteMask.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class IFindableFromWell;
class ItemDefDrag_2;

// The well's winch: turned one way it lowers the bucket, which takes the next object at the
// bottom; turned back it raises it, and at the top the object can be used.
class WhillSpin : public ItemDefSpin {
public:
    static constexpr float MAX_ROPE_STRETCH = 1.5f;

    std::vector<plat::Handle<plat::GameObject>> _findableItems;
    plat::Handle<plat::SpriteMask> _ropeMask;
    glm::vec2 _ropeTargetPosition{0.0f}; // local, the bucket at the bottom
    plat::Handle<ItemDefDrag_2> _bucket;
    plat::Handle<plat::GameObject> _hangingRope;
    plat::Handle<plat::GameObject> _ropeBucketTarget;

    IFindableFromWell* currentFindable() const;
    bool wasCurrentItemVisible() const { return _wasCurrentItemVisible; }
    int findableIndex() const { return _queue.findableIndex(); }

    void onStarted() override;
    void dragged(glm::vec3 mouseWorldPos) override;
    void AdjustRopeAndBucket();
    void InitNewFindableItem();

private:
    static IFindableFromWell* findableOn(plat::GameObject* go);

    glm::vec3 _ropeMaskInitialLocalPosition{0.0f};
    glm::vec3 _initialHangingRopeScale{1.0f};
    plat::Handle<plat::GameObject> _currentFindable;
    bool _wasCurrentItemVisible = false;
    WellQueue _queue;
};

} // namespace game
