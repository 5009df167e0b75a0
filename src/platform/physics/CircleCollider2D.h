#pragma once

#include "platform/physics/Collider2D.h"

namespace plat {

// A circle centred on the offset; the radius grows with the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius); // negative, NaN and infinite radii are turned away

protected:
    void buildGeometry(ColliderGeometry& out, const glm::mat4& toWorld) const override;

private:
    float radius_ = 0.5f;
};

} // namespace plat
