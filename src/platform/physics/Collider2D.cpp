/*
 * Caches a collider's world shape and reports changes to the physics world it belongs to. A
 * changed offset or size marks the shape dirty, a moved transform is recognised by its version
 * number, and geometry() rebuilds on the next read in either case. Bounds and point tests go
 * through geometry(), so they also work for a collider that is in no world.
 */
#include "platform/physics/Collider2D.h"

#include "platform/log/Log.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

#include <cmath>

namespace plat {

Collider2D::Collider2D() : geometry_(std::make_unique<ColliderGeometry>()) {}

// World membership, slots and the cached shape keep their defaults, so the copy starts
// unregistered and builds its own shape on first read.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), isTrigger_(other.isTrigger_), offset_(other.offset_),
      geometry_(std::make_unique<ColliderGeometry>()) {}

Collider2D::~Collider2D() {
    if (world_) {
        world_->remove(*this);
    }
}

void Collider2D::setOffset(glm::vec2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        Log::warn("PHYSICS", "collider offset ({}, {}) turned away on {}", offset.x, offset.y,
                  gameObject().name());
        return;
    }
    offset_ = offset;
    shapeChanged();
}

void Collider2D::shapeChanged() {
    shapeDirty_ = true;
    if (world_) {
        world_->colliderChanged(*this);
    }
}

// The dirty flag is not needed here, because geometry() compares transform versions; only the
// world has to be told.
void Collider2D::transformChanged(Transform&) {
    if (world_) {
        world_->colliderChanged(*this);
    }
}

int Collider2D::layer() const {
    return gameObject().layer();
}

const ColliderGeometry& Collider2D::geometry() const {
    const std::uint64_t v = transform().version();
    if (shapeDirty_ || v != builtVersion_) {
        geometry_->clear();
        glm::mat4 m = transform().localToWorldMatrix();
        // The offset is multiplied on the right, so the object's transform scales and rotates it
        // too: under scale 2, an offset of (1, 0) lies 2 units from the object's position.
        m = m * glm::mat4(glm::vec4(1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0),
                          glm::vec4(offset_.x, offset_.y, 0, 1));
        buildGeometry(*geometry_, m);
        geometry_->finish();
        builtVersion_ = v;
        shapeDirty_ = false;
    }
    return *geometry_;
}

Bounds Collider2D::bounds() const {
    const ColliderGeometry& g = geometry();
    const glm::vec2 lo(g.aabb.lowerBound.x, g.aabb.lowerBound.y);
    const glm::vec2 hi(g.aabb.upperBound.x, g.aabb.upperBound.y);
    Bounds b;
    // Extents are half sizes: corners (1, 2) and (5, 4) give centre (3, 3) and extents (2, 1).
    b.center = glm::vec3((lo + hi) * 0.5f, worldZ());
    b.extents = glm::vec3((hi - lo) * 0.5f, 0.0f);
    return b;
}

bool Collider2D::overlapPoint(glm::vec2 world) const {
    return geometry().containsPoint(world);
}

float Collider2D::worldZ() const {
    return transform().localToWorldMatrix()[3].z;
}

void Collider2D::onEnabled() {
    // Without a PhysicsWorld system the collider joins nothing here, and while world_ is null the
    // change notifications do nothing.
    if (auto* w = engine().findSystem<PhysicsWorld>()) {
        w->add(*this);
    }
}

void Collider2D::onDisabled() {
    if (world_) {
        world_->remove(*this);
    }
}

} // namespace plat
