#pragma once

#include "platform/render/Renderer.h"

#include <glm/glm.hpp>

namespace plat {

// A rectangular mask: renderers that are visible inside (or outside) masks are clipped to the
// world bounds of every active, enabled mask. A rotated mask acts through its axis-aligned
// bounds.
class SpriteMask : public Component {
public:
    // Local size in world units and pivot (0..1), like a sprite's rectangle.
    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 size);
    glm::vec2 pivot() const { return pivot_; }
    void setPivot(glm::vec2 pivot);

    Bounds bounds() const;

private:
    glm::vec2 size_{1.0f, 1.0f};
    glm::vec2 pivot_{0.5f, 0.5f};
};

} // namespace plat
