/*
 * Turns the winch's lap count into rope and bucket movement and decides which findable object is
 * on the rope. Each drag sets the turn limits, lets the base class turn the winch, then moves the
 * rope parts and updates the current object from the new lap count. The base class's finish
 * callback asks the queue for the next object, and dragged marks that object as seen once it
 * reaches the top. That mark is what allows the next visit to the bottom to replace it.
 */
#include "locations/part3/stone_house/WhillSpin.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/part3/stone_house/IFindableFromWell.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace game {

IFindableFromWell* WhillSpin::findableOn(plat::GameObject* go) {
    if (!go) {
        return nullptr;
    }
    for (plat::Component* c : go->getComponents<plat::Component>()) {
        if (auto* f = dynamic_cast<IFindableFromWell*>(c)) {
            return f;
        }
    }
    return nullptr;
}

IFindableFromWell* WhillSpin::currentFindable() const {
    return findableOn(_currentFindable.get());
}

void WhillSpin::onStarted() {
    ItemDefSpin::onStarted();
    if (plat::SpriteMask* mask = _ropeMask.get()) {
        _ropeMaskInitialLocalPosition = mask->transform().localPosition();
    }
    if (plat::GameObject* rope = _hangingRope.get()) {
        _initialHangingRopeScale = rope->transform().localScale();
    }
    // The callback holds a handle rather than a bare this, and looks the winch up again on each
    // call.
    plat::Handle<WhillSpin> self(this);
    // Raised on the step that reaches the bottom; turning further down is blocked there.
    actionFinishedCallback.add([self] {
        if (WhillSpin* w = self.get()) {
            w->InitNewFindableItem();
        }
    });
}

void WhillSpin::dragged(glm::vec3 mouseWorldPos) {
    // The limits come before the base call so that they already apply to this drag. With
    // RotateLapAmount 3, lap 3 blocks one direction and lap 0 the other.
    BlockCounterclockwiseSpin(LapsComplete() >= RotateLapAmount);
    BlockClockwiseSpin(LapsComplete() <= 0.0f);
    ItemDefSpin::dragged(mouseWorldPos);
    if (plat::Collider2D* col = attachedCollider(); col && !col->enabled()) {
        return;
    }
    AdjustRopeAndBucket();
    // Laps are read again from here on because the base call may have changed them.
    IFindableFromWell* current = currentFindable();
    if (!current) {
        return;
    }
    const bool atTop = LapsComplete() <= 0.0f;
    current->EnableInteraction(atTop);
    if (atTop && !current->IsItemFound()) {
        _wasCurrentItemVisible = true;
        current->OnItemFound();
    }
}

void WhillSpin::AdjustRopeAndBucket() {
    const float laps = LapsComplete();
    // A zero lap amount gives 0 instead of a division by zero. At 1 lap of 4, t is 0.25 and the
    // mask stands a quarter of the way to its target.
    const float t = RotateLapAmount > 0.0f ? std::clamp(laps / RotateLapAmount, 0.0f, 1.0f) : 0.0f;
    if (plat::SpriteMask* mask = _ropeMask.get()) {
        const glm::vec2 from(_ropeMaskInitialLocalPosition);
        const glm::vec2 p = from + (_ropeTargetPosition - from) * t;
        mask->transform().setLocalPosition({p.x, p.y, 0.0f});
    }
    if (plat::GameObject* rope = _hangingRope.get()) {
        const float y0 = _initialHangingRopeScale.y;
        // The stretch adds laps to the starting scale up to the cap: from 1.0, 0.3 laps give 1.3
        // and 2 laps give 1.5.
        const float y = laps < 0.0f ? y0 : std::min(y0 + laps, MAX_ROPE_STRETCH);
        rope->transform().setLocalScale({rope->transform().localScale().x, y, 0.0f});
    }
    ItemDefDrag_2* bucket = _bucket.get();
    plat::GameObject* end = _ropeBucketTarget.get();
    if (bucket && end) {
        bucket->transform().setPosition(end->transform().position());
    }
}

void WhillSpin::InitNewFindableItem() {
    if (currentFindable() && !_wasCurrentItemVisible) {
        return; // the bucket keeps what it holds until it has been brought up
    }
    std::vector<bool> used;
    for (auto& h : _findableItems) {
        plat::GameObject* go = h.get();
        if (go) {
            go->setActive(false);
        }
        IFindableFromWell* f = findableOn(go);
        // One entry is pushed per slot, even an empty one, because the queue's answer is used as
        // an index into _findableItems.
        used.push_back(f && f->IsItemUsed());
    }
    _wasCurrentItemVisible = false;
    const std::optional<int> index = _queue.next(used);
    _currentFindable.reset();
    if (index) {
        plat::GameObject* go = _findableItems[static_cast<std::size_t>(*index)].get();
        if (IFindableFromWell* f = findableOn(go)) {
            _currentFindable = go;
            f->InitItem();
        }
    } else if (ItemDefDrag_2* bucket = _bucket.get()) {
        bucket->gameObject().setActive(true); // the empty bucket comes up
    }
}

} // namespace game
