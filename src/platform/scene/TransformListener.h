#pragma once

namespace plat {

class Transform;

// Told whenever a transform, or one of its ancestors, moves, turns or scales: lets what caches
// world-space data (a collider's bounds in the pick's broad phase) know it is stale at once.
class TransformListener {
public:
    virtual void transformChanged(Transform& t) = 0;

protected:
    ~TransformListener() = default;
};

} // namespace plat
