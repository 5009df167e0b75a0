#pragma once

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <span>

namespace plat {

// An ellipse of one colour whose rim fades out: bushes, clouds and hills of a scene's background
// that need no picture. Sized in world units, centred on its object. Upright on the screen it is
// painted once per size into a texture and copied; turned, it is drawn as its rings.
class SoftShape : public Renderer {
public:
    Color color() const { return color_; }
    void setColor(Color c); // NaN and infinities turned away
    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 size); // NaN, infinities and negative sizes turned away

    void draw(RenderContext& ctx) override;
    Bounds bounds() const override;

    // The rings into a texture of that many pixels, centred.
    static void paint(std::span<std::uint32_t> rgba, glm::ivec2 size, Color color);

private:
    bool drawPainted(RenderContext& ctx, std::span<const glm::vec3, 4> corners) const;

    Color color_ = Color::white();
    glm::vec2 size_{1.0f, 1.0f};
};

} // namespace plat
