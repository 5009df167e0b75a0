/*
 * Keeps a Box2D tree in step with the colliders: changes are only queued, and refresh() moves the
 * proxies before a query, so several moves between two queries cost one update. A negative proxy_
 * means not in the tree.
 */
#include "platform/physics/BroadPhase.h"

#include "platform/scene/Transform.h"

namespace plat {

void BroadPhase::add(Collider2D& c) {
    c.proxy_ = tree_.CreateProxy(boundsOf(c), &c);
    c.transform().addListener(c);
}

void BroadPhase::remove(Collider2D& c) {
    if (c.proxy_ < 0) {
        return;
    }
    c.transform().removeListener(c);
    // A queued collider has to leave the queue as well, or refresh() would move a proxy that no
    // longer exists.
    changed_.remove(c);
    tree_.DestroyProxy(c.proxy_);
    c.proxy_ = -1;
}

void BroadPhase::changed(Collider2D& c) {
    if (c.proxy_ >= 0 && !changed_.contains(c)) {
        changed_.add(c);
    }
}

void BroadPhase::refresh() {
    if (changed_.size() == 0) {
        return;
    }
    for (Collider2D* c : changed_.take()) {
        // Only re-inserted when the new bounds leave the proxy's margin.
        tree_.MoveProxy(c->proxy_, boundsOf(*c), b2Vec2(0.0f, 0.0f));
    }
}

} // namespace plat
