#pragma once

#include "platform/physics/Collider2D.h"

namespace plat {

// A rectangle of the given size centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 size); // negative, NaN and infinite sizes are turned away

protected:
    void buildGeometry(ColliderGeometry& out, const glm::mat4& toWorld) const override;

private:
    glm::vec2 size_{1.0f};
};

} // namespace plat
