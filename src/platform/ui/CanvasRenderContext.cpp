/*
 * Turns drawing calls given in a canvas's world space into calls on the wrapped screen context.
 * Points go through map, which runs world to canvas to screen, while widths and heights are
 * multiplied by the canvas scale factor. Colours, texture ids and uv rectangles pass through
 * unchanged.
 */
#include "platform/ui/CanvasRenderContext.h"

#include "platform/ui/Canvas.h"

#include <array>

namespace plat {

glm::vec2 CanvasRenderContext::toScreen(glm::vec3 point) const {
    return canvas_.canvasToScreen(canvas_.worldToCanvas(point));
}

float CanvasRenderContext::pixelsPerUnit() const {
    return canvas_.scaleFactor();
}

std::vector<glm::vec3> CanvasRenderContext::mapAll(std::span<const glm::vec3> points) const {
    std::vector<glm::vec3> out;
    out.reserve(points.size());
    for (const auto& p : points) {
        out.push_back(map(p));
    }
    return out;
}

void CanvasRenderContext::fillPolygon(std::span<const glm::vec3> convexPoints, Color color) {
    screen_.fillPolygon(mapAll(convexPoints), color);
}

void CanvasRenderContext::drawPolyline(std::span<const glm::vec3> points, bool closed, float startWidth,
                                       float endWidth, Color startColor, Color endColor) {
    // Widths do not pass through map, so they are scaled here: at factor 2 a width of 3 becomes 6.
    const float k = canvas_.scaleFactor();
    screen_.drawPolyline(mapAll(points), closed, startWidth * k, endWidth * k, startColor, endColor);
}

void CanvasRenderContext::drawTexture(TextureId texture, std::span<const glm::vec3, 4> corners, Color tint,
                                      glm::vec4 uvRect) {
    const std::array<glm::vec3, 4> mapped{map(corners[0]), map(corners[1]), map(corners[2]), map(corners[3])};
    screen_.drawTexture(texture, mapped, tint, uvRect);
}

void CanvasRenderContext::drawLabel(std::string_view utf8, glm::vec3 centre, float height, Color color) {
    screen_.drawLabel(utf8, map(centre), height * canvas_.scaleFactor(), color);
}

void CanvasRenderContext::drawLabelOn(std::string_view utf8, glm::vec3 centre, float height, Color color,
                                      Color background) {
    screen_.drawLabelOn(utf8, map(centre), height * canvas_.scaleFactor(), color, background);
}

float CanvasRenderContext::labelWidth(std::string_view utf8, float height) const {
    const float k = canvas_.scaleFactor();
    // Measured at the height drawLabel would use, then divided back into the caller's units: at
    // factor 2 a height of 20 is measured at 40, and a result of 90 comes back as 45. A factor of
    // zero or less gives 0 instead of a division.
    return k > 0.0f ? screen_.labelWidth(utf8, height * k) / k : 0.0f;
}

} // namespace plat
