#pragma once

// Internal to the platform, like ColliderGeometry.h: shows Box2D to physics sources only.

#include "platform/physics/Collider2D.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/scene/SlotList.h"

#include <box2d/b2_dynamic_tree.h>

namespace plat {

// The colliders of a world in a bounding-volume tree, so a query looks at the few colliders
// whose bounds hold the spot instead of every one. A collider that moves or changes shape is
// queued as it happens (its transform tells it) and its bounds are brought up to date before
// the next query.
class BroadPhase {
public:
    BroadPhase() = default;
    BroadPhase(const BroadPhase&) = delete;
    BroadPhase& operator=(const BroadPhase&) = delete;

    void add(Collider2D& c);
    void remove(Collider2D& c);
    void changed(Collider2D& c);

    // Calls fn on each collider whose bounds overlap box, in no particular order.
    template <class F>
    void query(const b2AABB& box, F&& fn);

private:
    void refresh();
    static b2AABB boundsOf(const Collider2D& c) { return c.geometry().aabb; }

    b2DynamicTree tree_;
    SlotList<Collider2D, &Collider2D::changedSlot_> changed_;
};

template <class F>
void BroadPhase::query(const b2AABB& box, F&& fn) {
    refresh();
    struct Visitor {
        const b2DynamicTree* tree;
        F* fn;
        bool QueryCallback(int32 proxy) {
            (*fn)(*static_cast<Collider2D*>(tree->GetUserData(proxy)));
            return true;
        }
    };
    Visitor v{&tree_, &fn};
    tree_.Query(&v, box);
}

} // namespace plat
