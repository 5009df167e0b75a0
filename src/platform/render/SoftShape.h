#pragma once

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

#include <glm/glm.hpp>

namespace plat {

// An ellipse of one colour whose rim fades out: bushes, clouds and hills of a scene's background
// that need no picture. Sized in world units, centred on its object.
class SoftShape : public Renderer {
public:
    Color color() const { return color_; }
    void setColor(Color c); // NaN and infinities turned away
    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 size); // NaN, infinities and negative sizes turned away

    void draw(RenderContext& ctx) override;
    Bounds bounds() const override;

private:
    Color color_ = Color::white();
    glm::vec2 size_{1.0f, 1.0f};
};

} // namespace plat
