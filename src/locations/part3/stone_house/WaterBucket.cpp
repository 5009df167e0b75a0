/*
 * Swaps the empty bucket for the full one, which copies the empty one's position every frame while
 * the chase is on. The full bucket cannot be used until OnItemFound enables it, and its finished
 * action then marks the item used.
 */
#include "locations/part3/stone_house/WaterBucket.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/GameObject.h"

namespace game {

void WaterBucket::InitItem() {
    if (ItemDefDrag_2* water = _waterBucket.get()) {
        water->gameObject().setActive(true);
        water->enableInteraction(false);
    }
    if (plat::SpriteRenderer* empty = _bucket.get()) {
        empty->gameObject().setActive(false);
    }
    gameObject().setActive(true);
    _isInited = true;
    ChaseRope(true);
}

plat::Routine WaterBucket::follow() {
    for (;;) {
        ItemDefDrag_2* water = _waterBucket.get();
        plat::SpriteRenderer* empty = _bucket.get();
        // The empty bucket is inactive after InitItem, yet its transform still supplies the
        // position.
        if (water && empty) {
            water->transform().setPosition(empty->transform().position());
        }
        co_await plat::NextFrame{};
    }
}

void WaterBucket::ChaseRope(bool chase) {
    // Stopping first keeps a repeated true from leaving two followers running.
    stopRoutine(_chaseRope);
    _chaseRope = {};
    if (chase) {
        _chaseRope = startRoutine(follow());
    }
}

void WaterBucket::OnItemFound() {
    _isFound = true;
    _onItemFound.invoke();
    ItemDefDrag_2* water = _waterBucket.get();
    if (!water) {
        return;
    }
    water->enableInteraction(true);
    // A second find enables the bucket again but must not subscribe twice, or one finished action
    // would invoke OnActionComplete twice.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    plat::Handle<WaterBucket> self(this);
    water->actionFinishedCallback.add([self] {
        if (WaterBucket* w = self.get()) {
            w->_isUsed = true;
            w->OnActionComplete.invoke();
        }
    });
}

void WaterBucket::EnableInteraction(bool enable) {
    if (ItemDefDrag_2* water = _waterBucket.get()) {
        water->enableInteraction(enable);
    }
}

} // namespace game
