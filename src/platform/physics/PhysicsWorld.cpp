/*
 * Moves bodies, pushes dynamic ones out of solid colliders, reports contacts that began or ended,
 * and answers point and shape queries. A step runs integrate(), resolve() and findPairs() in that
 * order, then merges the new sorted pair list with the stored one and hands the differences to
 * deliver(), so hooks run once motion and the pair list are settled. Colliders and bodies are not
 * owned: they join and leave through add() and remove(), which keep back pointers, indices and
 * body links in step. The queries take candidates from the broad phase and confirm them against
 * the exact geometry.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/log/Log.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// Penetration left in place so a resting body keeps touching and its contact does not flicker.
constexpr float kSlop = 0.005f;
// Pushing a body out of one collider can press it into another, so resolve() goes over the solids
// a second time.
constexpr int kResolveIterations = 2;

// Shifting by a negative amount or by 32 and more is undefined, so such layers get no bit and
// match no mask, not even kAllLayers.
std::uint32_t layerBit(int layer) {
    return layer >= 0 && layer < 32 ? (1u << layer) : 0u;
}

bool wanted(const Collider2D& c, std::uint32_t mask, bool includeTriggers) {
    return (layerBit(c.layer()) & mask) != 0 && (includeTriggers || !c.isTrigger());
}

// Accepts null: a collider without a body is an obstacle that stays put.
bool movesByPushOut(const Rigidbody2D* b) {
    return b && b->simulated() && b->isDynamic();
}

void moveBy(Rigidbody2D& b, glm::vec2 d) {
    Transform& t = b.transform();
    glm::vec3 p = t.position();
    t.setPosition(glm::vec3(p.x + d.x, p.y + d.y, p.z));
}

void sortBySerial(std::vector<Collider2D*>& v) {
    std::sort(v.begin(), v.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); });
}

// Draw order of a collider's object: its renderer's sorting layer, then order in layer.
std::pair<int, int> drawKey(const Collider2D& c) {
    // Pairs compare layer first and order second, so (2, 0) is drawn after (1, 5). An object
    // without a renderer ranks as order 0 in the Default layer.
    if (const auto* r = c.gameObject().getComponent<Renderer>()) {
        return {SortingLayers::indexOf(r->sortingLayerName()), r->sortingOrder()};
    }
    return {SortingLayers::indexOf("Default"), 0};
}

} // namespace

// Colliders join before their bodies here, so their body_ is still null at first; adding the body
// afterwards fills in the link.
PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(&engine), broad_(std::make_unique<BroadPhase>()) {
    for (Collider2D* c : engine.findObjectsOfType<Collider2D>()) {
        if (c->isActiveAndEnabled()) {
            add(*c);
        }
    }
    for (Rigidbody2D* b : engine.findObjectsOfType<Rigidbody2D>()) {
        if (b->isActiveAndEnabled()) {
            add(*b);
        }
    }
}

// Colliders and bodies are only referenced, so what is cut here is their link back to a world that
// is going away.
PhysicsWorld::~PhysicsWorld() {
    for (Collider2D* c : colliders_) {
        broad_->remove(*c);
        c->world_ = nullptr;
        c->body_ = nullptr;
    }
    for (Rigidbody2D* b : bodies_) {
        b->world_ = nullptr;
    }
}

void PhysicsWorld::setGravity(glm::vec2 g) {
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
        Log::warn("PHYSICS", "gravity ({}, {}) turned away", g.x, g.y);
        return;
    }
    gravity_ = g;
}

void PhysicsWorld::setFixedTimeStep(float seconds, int maxSubSteps) {
    // Zero is accepted and returns to one step per frame. A refused call leaves the earlier
    // settings in place.
    if (!std::isfinite(seconds) || seconds < 0.0f || maxSubSteps < 1) {
        Log::warn("PHYSICS", "fixed time step {} x {} turned away", seconds, maxSubSteps);
        return;
    }
    fixedStep_ = seconds;
    maxSubSteps_ = maxSubSteps;
    // Time saved up under the old step length must not set off steps of the new one.
    carried_ = 0.0f;
}

// ---- membership

void PhysicsWorld::add(Collider2D& c) {
    if (c.world_ == this) {
        return;
    }
    c.world_ = this;
    // The position in colliders_ is kept on the collider so remove() needs no search.
    c.index_ = colliders_.size();
    colliders_.push_back(&c);
    // A serial is given once and kept when the collider leaves and joins again, so query order and
    // pair keys stay stable. 0 means none given yet.
    if (c.serial_ == 0) {
        c.serial_ = nextSerial_++;
    }
    // No component list has this size, so the next participates() call that gets that far scans
    // for listeners afresh.
    c.listenerScanSize_ = static_cast<std::size_t>(-1);
    Rigidbody2D* b = c.gameObject().getComponent<Rigidbody2D>();
    // Linked only if the body has already joined; otherwise add(Rigidbody2D&) makes the link when
    // it does.
    c.body_ = (b && b->world_ == this) ? b : nullptr;
    broad_->add(c);
}

void PhysicsWorld::remove(Collider2D& c) {
    if (c.world_ != this) {
        return;
    }
    broad_->remove(c);
    // The last collider fills the gap and takes over the index, so removal is constant time but
    // changes the order of colliders_. Stored pairs are left alone: the next step no longer finds
    // them and ends them.
    Collider2D* last = colliders_.back();
    colliders_[c.index_] = last;
    last->index_ = c.index_;
    colliders_.pop_back();
    c.world_ = nullptr;
    c.body_ = nullptr;
}

void PhysicsWorld::colliderChanged(Collider2D& c) {
    broad_->changed(c);
}

void PhysicsWorld::add(Rigidbody2D& b) {
    if (b.world_ == this) {
        return;
    }
    b.world_ = this;
    b.index_ = bodies_.size();
    bodies_.push_back(&b);
    for (Collider2D* c : b.gameObject().getComponents<Collider2D>()) {
        if (c->world_ == this) {
            c->body_ = &b;
        }
    }
}

void PhysicsWorld::remove(Rigidbody2D& b) {
    if (b.world_ != this) {
        return;
    }
    // The colliders stay in the world without a body, so from now on they count as fixed
    // obstacles.
    for (Collider2D* c : colliders_) {
        if (c->body_ == &b) {
            c->body_ = nullptr;
        }
    }
    Rigidbody2D* last = bodies_.back();
    bodies_[b.index_] = last;
    last->index_ = b.index_;
    bodies_.pop_back();
    b.world_ = nullptr;
}

// With a body, its simulated state alone decides. Without one, the object needs a PhysicsListener
// component, and that answer is cached until the number of components changes, which spares a
// dynamic_cast over the list at each step.
bool PhysicsWorld::participates(Collider2D& c) {
    if (c.body_) {
        return c.body_->simulated();
    }
    const auto& comps = c.gameObject().components();
    if (comps.size() != c.listenerScanSize_) {
        c.listenerScanSize_ = comps.size();
        c.hasListener_ = std::any_of(comps.begin(), comps.end(), [](const std::shared_ptr<Component>& x) {
            return dynamic_cast<PhysicsListener*>(x.get()) != nullptr;
        });
    }
    return c.hasListener_;
}

// ---- the step

void PhysicsWorld::runPhase(FramePhase phase, Engine& engine) {
    if (phase != FramePhase::Physics) {
        return;
    }
    const float dt = engine.time().deltaTime();
    if (fixedStep_ <= 0.0f) {
        step(dt);
        return;
    }
    // With a step of 0.02 and a frame of 0.05, two steps run and 0.01 is carried into the next
    // frame.
    carried_ += dt;
    int n = 0;
    while (carried_ >= fixedStep_ && n < maxSubSteps_) {
        step(fixedStep_);
        carried_ -= fixedStep_;
        ++n;
    }
    // With 8 steps of 0.02 allowed, a frame of 0.5 uses 0.16; of the 0.34 left, 0.02 is kept, so a
    // long stall does not keep later frames at the limit.
    if (n == maxSubSteps_) {
        carried_ = std::min(carried_, fixedStep_); // too far behind: drop the backlog
    }
}

void PhysicsWorld::step(float dt) {
    // A bad time turns into a step without motion; push-out, pair tracking and hooks still run.
    if (!std::isfinite(dt) || dt < 0.0f) {
        dt = 0.0f;
    }
    integrate(dt);
    resolve();

    std::vector<Pair> now;
    findPairs(now);
    std::vector<Pair> entered, exited;
    std::size_t i = 0, j = 0;
    // Both lists are sorted by serials, so one pass tells them apart. Old (1,2), (1,4) against new
    // (1,4), (2,3): (1,2) has ended, (1,4) goes on without a hook, (2,3) has begun.
    while (i < pairs_.size() || j < now.size()) {
        if (j == now.size() || (i < pairs_.size() && pairs_[i] < now[j])) {
            // Ended: silently when a side is gone, with exit hooks otherwise.
            if (pairs_[i].ca && pairs_[i].cb) {
                exited.push_back(std::move(pairs_[i]));
            }
            ++i;
        } else if (i == pairs_.size() || now[j] < pairs_[i]) {
            entered.push_back(now[j]);
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    // Stored before the hooks run, so a hook that asks for pairCount() sees the new state, while
    // deliver() works on its own lists.
    pairs_ = std::move(now);
    if (!entered.empty() || !exited.empty()) {
        deliver(entered, exited);
    }
}

void PhysicsWorld::integrate(float dt) {
    for (Rigidbody2D* b : bodies_) {
        if (!b->simulated() || b->bodyType() == BodyType2D::Static) {
            continue;
        }
        if (b->isDynamic()) {
            // Velocity changes before position, so gravity acts on the same step's movement: from
            // rest with -9.81 and dt 0.1, the speed becomes -0.981 and the body moves by -0.0981.
            b->velocity_ += (gravity_ * b->gravityScale_ + b->force_ / b->mass_) * dt;
            // Forces last for one step and have to be applied again for the next.
            b->force_ = glm::vec2(0.0f);
        }
        // Kept for deliver(), because resolve() removes the part of velocity_ that runs into a
        // surface.
        b->stepVelocity_ = b->velocity_;
        if (b->velocity_ != glm::vec2(0.0f) && dt > 0.0f) {
            moveBy(*b, b->velocity_ * dt);
        }
    }
}

void PhysicsWorld::resolve() {
    // Solid colliders with their shapes read once; only shapes of dynamic bodies change below.
    solids_.clear();
    bool anyDynamic = false;
    for (Collider2D* c : colliders_) {
        if (c->isTrigger() || (c->body_ && !c->body_->simulated())) {
            continue;
        }
        const bool dynamic = movesByPushOut(c->body_);
        anyDynamic = anyDynamic || dynamic;
        solids_.push_back({c, &c->geometry(), dynamic});
    }
    // Without a dynamic body nothing here could move.
    if (!anyDynamic) {
        return;
    }
    for (int iter = 0; iter < kResolveIterations; ++iter) {
        for (const Solid& d : solids_) {
            if (!d.dynamic) {
                continue;
            }
            Collider2D* c = d.collider;
            Rigidbody2D* b = c->body_;
            const ColliderGeometry* gc = &c->geometry();
            for (const Solid& o : solids_) {
                // Colliders of one body or one object do not push each other. b is not null here,
                // since a solid is dynamic only through its body.
                if (o.collider == c || o.collider->body_ == b ||
                    &o.collider->gameObject() == &c->gameObject()) {
                    continue;
                }
                // Another dynamic body may have been moved earlier in this loop, so its shape is
                // asked for again; the fixed ones use the pointer taken above.
                const ColliderGeometry& go = o.dynamic ? o.collider->geometry() : *o.geometry;
                ColliderGeometry::Contact k;
                if (!gc->aabbOverlaps(go) || !gc->contact(go, k) || k.separation > 0.0f) {
                    continue;
                }
                Rigidbody2D* other = o.dynamic ? o.collider->body_ : nullptr;
                // Only the depth beyond the slop is corrected. A separation of -0.025 leaves 0.02:
                // all of it moves b against a fixed collider, while two dynamic bodies take 0.01
                // each, whatever their masses.
                const float depth = std::max(0.0f, -(k.separation + kSlop));
                if (depth > 0.0f) {
                    const float share = other ? 0.5f : 1.0f;
                    // The normal points from c to the other collider, so b backs off against it
                    // and the other body moves along it.
                    moveBy(*b, -k.normal * depth * share);
                    if (other) {
                        moveBy(*other, k.normal * depth * share);
                    }
                    // The body has just moved, so the next collider must be tested against its new
                    // shape.
                    gc = &c->geometry();
                }
                // Motion into the surface stops, so a body comes to rest on what holds it.
                const float vn = glm::dot(b->velocity_, k.normal);
                // Only the part heading into the other collider goes; sliding and separating
                // motion stay. Velocity (3,-4) with normal (0,-1) has vn = 4 and becomes (3,0).
                if (vn > 0.0f) {
                    b->velocity_ -= vn * k.normal;
                }
                if (other) {
                    const float vo = glm::dot(other->velocity_, -k.normal);
                    if (vo > 0.0f) {
                        other->velocity_ += vo * k.normal;
                    }
                }
            }
        }
    }
}

void PhysicsWorld::findPairs(std::vector<Pair>& out) {
    // Nothing moves from here on: read every shape and membership once.
    scan_.clear();
    for (Collider2D* c : colliders_) {
        // A collider whose body is not simulated gets a null geometry and is passed over on both
        // sides of a pair.
        const bool off = c->body_ && !c->body_->simulated();
        scan_.push_back({c, off ? nullptr : &c->geometry(), !off && participates(*c)});
    }
    for (const Scan& sc : scan_) {
        if (!sc.participates) {
            continue;
        }
        Collider2D* c = sc.collider;
        const ColliderGeometry& gc = *sc.geometry;
        for (const Scan& so : scan_) {
            Collider2D* o = so.collider;
            // The body test needs c to have one: two colliders without bodies both hold null and
            // would otherwise pass for parts of the same body.
            if (!so.geometry || o == c || !gc.aabbOverlaps(*so.geometry) ||
                &o->gameObject() == &c->gameObject() || (c->body_ && o->body_ == c->body_)) {
                continue;
            }
            // Two participants meet twice in these loops and are kept from the lower serial's
            // side. If o does not participate, this is the only chance to find the pair, so it is
            // kept whatever the serials.
            if (so.participates && o->serial_ < c->serial_) {
                continue; // found from o's side
            }
            const ColliderGeometry& go = *so.geometry;
            Pair p;
            // The lower serial becomes side a, so a pair has the same key in each step no matter
            // which side found it.
            const bool cFirst = c->serial_ < o->serial_;
            p.a = cFirst ? c->serial_ : o->serial_;
            p.b = cFirst ? o->serial_ : c->serial_;
            p.trigger = c->isTrigger() || o->isTrigger();
            if (p.trigger) {
                if (!gc.overlaps(go)) {
                    continue;
                }
            } else {
                ColliderGeometry::Contact k;
                if (!gc.contact(go, k)) {
                    continue;
                }
                // contact() gives the normal from c to o; it is turned when o is side a, so the
                // stored one runs from a to b.
                p.normal = cFirst ? k.normal : -k.normal;
                p.points = std::move(k.points);
            }
            p.ca = cFirst ? c : o;
            p.cb = cFirst ? o : c;
            out.push_back(std::move(p));
        }
    }
    // The merge in step() depends on this order, and it fixes the order of the hooks, which the
    // order of colliders_ would not.
    std::sort(out.begin(), out.end());
}

void PhysicsWorld::deliver(const std::vector<Pair>& entered, const std::vector<Pair>& exited) {
    // A body's velocity as it came into the step, before contacts stopped it.
    auto approachVelocity = [](const Collider2D& c) {
        const Rigidbody2D* b = c.attachedRigidbody();
        return b ? b->stepVelocity_ : glm::vec2(0.0f);
    };
    auto toSide = [&](Collider2D& self, Collider2D& other, const Pair& p, bool enter, bool selfIsA) {
        // The copied shared pointers also keep the components alive until the loop is done.
        const auto comps = self.gameObject().components(); // hooks may change the list
        Collision2D col;
        if (!p.trigger) {
            col.collider = &other;
            col.otherCollider = &self;
            col.gameObject = &other.gameObject();
            col.tag = other.gameObject().tag();
            // The stored normal runs from a to b, while a receiver expects it to point towards
            // itself, so side a gets it reversed. On exit it is the normal from the last step in
            // contact.
            col.normal = selfIsA ? -p.normal : p.normal;
            if (enter) {
                col.points = p.points;
            }
            col.relativeVelocity = approachVelocity(self) - approachVelocity(other);
        }
        for (const auto& comp : comps) {
            // Checked right before each call, because a hook that ran earlier may have disabled or
            // destroyed this component.
            if (!comp->isActiveAndEnabled() || comp->isDestroyRequested()) {
                continue;
            }
            auto* l = dynamic_cast<PhysicsListener*>(comp.get());
            if (!l) {
                continue;
            }
            if (p.trigger) {
                enter ? l->onTriggerEnter2D(other) : l->onTriggerExit2D(other);
            } else {
                // Hooks receive a reference they may change; a fresh copy keeps one listener's
                // changes from reaching the next.
                Collision2D copy = col;
                enter ? l->onCollisionEnter2D(copy) : l->onCollisionExit2D(copy);
            }
        }
    };
    auto run = [&](const std::vector<Pair>& list, bool enter) {
        for (const Pair& p : list) {
            // The handles are read again for each side, since a hook on the first side may destroy
            // either collider.
            if (Collider2D* a = p.ca.get(); a && p.cb) {
                toSide(*a, *p.cb, p, enter, true);
            }
            if (Collider2D* b = p.cb.get(); b && p.ca) {
                toSide(*b, *p.ca, p, enter, false);
            }
        }
    };
    // Exits go first, so an object leaving one contact for another hears of the end before the
    // beginning.
    run(exited, false);
    run(entered, true);
}

// ---- queries

namespace {

b2AABB pointBox(glm::vec2 p) {
    b2AABB box;
    box.lowerBound.Set(p.x, p.y);
    box.upperBound = box.lowerBound;
    return box;
}

bool finitePoint(glm::vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

std::vector<Collider2D*> PhysicsWorld::overlapPoint(glm::vec2 point, std::uint32_t mask,
                                                    bool triggers) const {
    std::vector<Collider2D*> out;
    if (!finitePoint(point)) {
        return out;
    }
    // The broad phase only narrows the choice; the layer and trigger tests come before the
    // costlier exact shape test.
    broad_->query(pointBox(point), [&](Collider2D& c) {
        if (wanted(c, mask, triggers) && c.geometry().containsPoint(point)) {
            out.push_back(&c);
        }
    });
    sortBySerial(out);
    return out;
}

std::vector<Collider2D*> PhysicsWorld::overlapBox(glm::vec2 centre, glm::vec2 size, float angle,
                                                  std::uint32_t mask, bool triggers) const {
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(size.x) ||
        !std::isfinite(size.y) || !std::isfinite(angle)) {
        Log::warn("PHYSICS", "overlapBox with a NaN or infinite argument turned away");
        return {};
    }
    ColliderGeometry box;
    const float r = glm::radians(angle);
    const glm::vec2 ax(std::cos(r), std::sin(r)), ay(-std::sin(r), std::cos(r));
    // A negative size counts as its absolute value. A zero side leaves no area, so addConvex()
    // drops the box and the query returns nothing.
    const glm::vec2 h = glm::abs(size) * 0.5f;
    const glm::vec2 pts[4] = {centre - ax * h.x - ay * h.y, centre + ax * h.x - ay * h.y,
                              centre + ax * h.x + ay * h.y, centre - ax * h.x + ay * h.y};
    box.addConvex(pts, 4);
    box.finish();
    return overlapShape(box, mask, triggers);
}

std::vector<Collider2D*> PhysicsWorld::overlapCircle(glm::vec2 centre, float radius, std::uint32_t mask,
                                                     bool triggers) const {
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(radius) || radius < 0.0f) {
        Log::warn("PHYSICS", "overlapCircle with a bad argument turned away");
        return {};
    }
    ColliderGeometry circle;
    // setCircle() refuses radii up to 1e-6, so a radius of 0 is raised slightly and acts as a
    // point query.
    circle.setCircle(centre, std::max(radius, 1e-5f));
    circle.finish();
    return overlapShape(circle, mask, triggers);
}

std::vector<Collider2D*> PhysicsWorld::overlapShape(const ColliderGeometry& shape, std::uint32_t mask,
                                                    bool triggers) const {
    std::vector<Collider2D*> out;
    if (shape.empty) {
        return out; // a degenerate box overlaps nothing
    }
    broad_->query(shape.aabb, [&](Collider2D& c) {
        if (wanted(c, mask, triggers) && c.geometry().overlaps(shape)) {
            out.push_back(&c);
        }
    });
    sortBySerial(out);
    return out;
}

Collider2D* PhysicsWorld::pick(glm::vec2 point, std::uint32_t mask, bool triggers) const {
    if (!finitePoint(point)) {
        return nullptr;
    }
    // The order of the candidates does not matter: z, draw order and serial rank them all.
    Collider2D* best = nullptr;
    float bestZ = 0.0f;
    std::pair<int, int> bestKey{};
    broad_->query(pointBox(point), [&](Collider2D& c) {
        if (!wanted(c, mask, triggers) || !c.geometry().containsPoint(point)) {
            return;
        }
        const float z = c.worldZ();
        // The smallest z wins outright, and the draw key is looked up only for a new best or a tie
        // in z.
        if (!best || z < bestZ) {
            best = &c;
            bestZ = z;
            bestKey = drawKey(c);
            return;
        }
        if (z > bestZ) {
            return;
        }
        const auto key = drawKey(c);
        // At equal z the later drawn wins, and at equal keys the higher serial. No two colliders
        // of this world tie on all three, so the result does not depend on the order of
        // candidates.
        if (key > bestKey || (key == bestKey && c.serial() > best->serial())) {
            best = &c;
            bestKey = key;
        }
    });
    return best;
}

} // namespace plat
