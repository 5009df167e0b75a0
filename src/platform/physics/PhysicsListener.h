#pragma once

namespace plat {

class Collider2D;
struct Collision2D;

// Mixin for components that want the collider world's contact hooks. The world finds it on the
// components of both objects of a pair (with dynamic_cast) and calls it after the step, never
// inside it, so a hook may switch body types, move, disable or destroy freely.
class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;
    virtual void onTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void onTriggerExit2D(Collider2D& other) { (void)other; }
    virtual void onCollisionEnter2D(Collision2D& collision) { (void)collision; }
    virtual void onCollisionExit2D(Collision2D& collision) { (void)collision; }
};

} // namespace plat
