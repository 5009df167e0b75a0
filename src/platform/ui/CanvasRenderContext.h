/*
 * Wraps one render context in another so that code drawing in world space can draw on an
 * interface. Geometry and text are mapped through the canvas first; clips, textures, pictures, the
 * debug flag and the backend are forwarded as they are. The canvas is asked on each call and
 * nothing is cached, so a new scale counts from the next call.
 */
#pragma once

#include "platform/render/RenderContext.h"

#include <vector>

namespace plat {

class Canvas;

// Lets a screen-space renderer inside a canvas (a skeleton on the interface, say) draw in the
// canvas's space: its world points go through the canvas to screen pixels, and heights scale with
// the canvas.
class CanvasRenderContext : public RenderContext {
public:
    // Keeps references only, so both the canvas and the screen context must outlive this object.
    CanvasRenderContext(const Canvas& canvas, RenderContext& screen) : canvas_(canvas), screen_(screen) {}

    // The canvas does the projection, so callers must be ready for null.
    const Camera* camera() const override { return nullptr; }
    glm::vec2 toScreen(glm::vec3 point) const override;
    float pixelsPerUnit() const override;
    void fillPolygon(std::span<const glm::vec3> convexPoints, Color color) override;
    void drawPolyline(std::span<const glm::vec3> points, bool closed, float startWidth, float endWidth,
                      Color startColor, Color endColor) override;
    void drawTexture(TextureId texture, std::span<const glm::vec3, 4> corners, Color tint,
                     glm::vec4 uvRect = {0, 0, 1, 1}) override;
    void drawLabel(std::string_view utf8, glm::vec3 centre, float height, Color color) override;
    void drawLabelOn(std::string_view utf8, glm::vec3 centre, float height, Color color,
                     Color background) override;
    // The bounds are already in screen space; mapping them again would misplace the clip.
    void pushClip(glm::vec2 minScreen, glm::vec2 maxScreen) override {
        screen_.pushClip(minScreen, maxScreen);
    }
    void popClip() override { screen_.popClip(); }
    float labelWidth(std::string_view utf8, float height) const override;
    TextureId imageTexture(const std::string& assetPath) override { return screen_.imageTexture(assetPath); }
    PictureTexture picture(std::string_view name, glm::vec2 boxPixels) override {
        return screen_.picture(name, boxPixels);
    }
    bool debugView() const override { return screen_.debugView(); }
    RenderBackend& backend() override { return screen_.backend(); }

private:
    // Screen points carry no depth, so z is 0.
    glm::vec3 map(glm::vec3 p) const { return glm::vec3(toScreen(p), 0.0f); }
    std::vector<glm::vec3> mapAll(std::span<const glm::vec3> points) const;

    const Canvas& canvas_;
    RenderContext& screen_;
};

} // namespace plat
