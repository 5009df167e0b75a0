#pragma once

#include "platform/render/RenderContext.h"

#include <functional>
#include <optional>
#include <vector>

namespace plat {

// The context of one pass over the game area: through a camera (world points), or in screen
// pixels (origin bottom left of the game area, y up) when the camera is null. Nothing is drawn
// outside the game area.
class RenderPassContext : public RenderContext {
public:
    // Where the pass finds image files and pictures, and whether it draws the debug view.
    struct Sources {
        std::function<TextureId(const std::string&)> images;
        std::function<PictureTexture(std::string_view, glm::vec2)> pictures;
        PaintedTextures* painted = nullptr;
        bool debugView = false;
        // Only make the textures the pass would draw (a screen about to appear), drawing nothing.
        bool onlyMakeTextures = false;
    };

    RenderPassContext(RenderBackend& backend, PixelRect gameArea, const Camera* camera, Sources sources);
    ~RenderPassContext() override;

    const Camera* camera() const override { return camera_; }
    glm::vec2 toScreen(glm::vec3 point) const override;
    float pixelsPerUnit() const override { return ppu_; }

    void fillPolygon(std::span<const glm::vec3> convexPoints, Color color) override;
    void drawPolyline(std::span<const glm::vec3> points, bool closed, float startWidth, float endWidth,
                      Color startColor, Color endColor) override;
    void drawTexture(TextureId texture, std::span<const glm::vec3, 4> corners, Color tint,
                     glm::vec4 uvRect = {0, 0, 1, 1}) override;
    void drawLabel(std::string_view utf8, glm::vec3 centre, float height, Color color) override;
    void drawLabelOn(std::string_view utf8, glm::vec3 centre, float height, Color color,
                     Color background) override;
    void pushClip(glm::vec2 minScreen, glm::vec2 maxScreen) override;
    void popClip() override;
    float labelWidth(std::string_view utf8, float height) const override;
    TextureId imageTexture(const std::string& assetPath) override;
    PictureTexture picture(std::string_view name, glm::vec2 boxPixels) override;
    PictureTexture painted(std::string_view key, glm::ivec2 size,
                           const PaintedTextures::Painter& paint) override;
    bool debugView() const override { return sources_.debugView; }
    RenderBackend& backend() override { return backend_; }
    glm::vec2 screenSize() const override {
        return {static_cast<float>(area_.w), static_cast<float>(area_.h)};
    }

    // Game-area screen pixels to output pixels (origin top left, y down).
    glm::vec2 toOutput(glm::vec2 screen) const;

private:
    void drawLabelAt(std::string_view utf8, glm::vec3 centre, float height, Color color,
                     std::optional<Color> background);

    RenderBackend& backend_;
    PixelRect area_;
    const Camera* camera_;
    Sources sources_;
    float ppu_ = 1.0f;
    std::vector<PixelRect> clips_;
    std::vector<Vertex> vertices_; // scratch, reused between calls
    std::vector<int> indices_;
};

} // namespace plat
