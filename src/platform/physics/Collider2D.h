#pragma once

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformListener.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

namespace plat {

class BroadPhase;
class PhysicsWorld;
class Rigidbody2D;
struct ColliderGeometry;

// Base of the 2D colliders. The shape follows the object's world transform (position, rotation,
// scale) projected on the xy plane; it is re-read whenever the transform has changed. Enabled is
// the component's enabled flag: a collider on an inactive object or a disabled collider is not in
// the world, so it is never hit, queried or in contact. The layer is the object's layer.
class Collider2D : public Component, private TransformListener {
public:
    Collider2D();
    Collider2D(const Collider2D& other); // settings only; the copy joins the world on its own
    ~Collider2D() override;
    Collider2D& operator=(const Collider2D&) = delete;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger) { isTrigger_ = trigger; }
    glm::vec2 offset() const { return offset_; } // local units, before the transform
    void setOffset(glm::vec2 offset);
    int layer() const;

    // World axis-aligned bounds; z is the object's world z, extents.z is 0.
    Bounds bounds() const;
    bool overlapPoint(glm::vec2 world) const;
    float worldZ() const;
    // The body on the same object while both are in the world.
    Rigidbody2D* attachedRigidbody() const { return body_; }
    bool inWorld() const { return world_ != nullptr; }

    void onEnabled() override;
    void onDisabled() override;

    // Internal: the world shape, rebuilt when the transform or the settings changed.
    const ColliderGeometry& geometry() const;
    std::uint64_t serial() const { return serial_; }

protected:
    // Fills out with the convex pieces of the shape, in world units; toWorld maps local points
    // (offset already added by the caller's helper) to world.
    virtual void buildGeometry(ColliderGeometry& out, const glm::mat4& toWorld) const = 0;
    // Derived setters call this so the next read rebuilds the shape.
    void shapeChanged();

private:
    friend class BroadPhase;
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    void transformChanged(Transform& t) override;

    bool isTrigger_ = false;
    glm::vec2 offset_{0.0f};

    // World bookkeeping
    PhysicsWorld* world_ = nullptr;
    std::size_t index_ = 0;
    std::uint64_t serial_ = 0;      // first-registration order: later created wins ties
    std::int32_t proxy_ = -1;       // in the world's broad phase
    std::int32_t changedSlot_ = -1; // queued for the broad phase
    Rigidbody2D* body_ = nullptr;
    std::size_t listenerScanSize_ = static_cast<std::size_t>(-1);
    bool hasListener_ = false;

    mutable std::unique_ptr<ColliderGeometry> geometry_;
    mutable std::uint64_t builtVersion_ = 0;
    mutable bool shapeDirty_ = true;
};

} // namespace plat
