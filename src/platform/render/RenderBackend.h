#pragma once

#include "platform/render/Color.h"

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string_view>

namespace plat {

using TextureId = std::uint32_t; // 0: none

// One vertex in output pixels (origin top left, y down, as the window has them).
struct Vertex {
    glm::vec2 position;
    Color color;
    glm::vec2 uv{0.0f}; // 0..1 across the texture, v from its top row
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// What draws: the SDL window, or the null backend of headless runs that draws nothing and
// counts every call.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual glm::ivec2 outputSize() const = 0;
    virtual void beginFrame(Color clear) = 0;
    virtual void drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                               TextureId texture = 0) = 0;
    // A left-to-right line of text with its top-left corner at position (pixels); for labels.
    virtual void drawText(std::string_view utf8, glm::vec2 position, float pixelHeight, Color color) = 0;
    // The same over a known opaque background that fills the whole text box: a backend may then
    // draw the text already blended onto it, which is cheaper.
    virtual void drawTextOn(std::string_view utf8, glm::vec2 position, float pixelHeight, Color color,
                            Color background) {
        (void)background;
        drawText(utf8, position, pixelHeight, color);
    }
    // Size of that line of text in pixels; a rough estimate unless the backend has fonts.
    virtual glm::vec2 measureText(std::string_view utf8, float pixelHeight) const {
        return {static_cast<float>(utf8.size()) * pixelHeight * 0.55f, pixelHeight};
    }
    // rgba: one pixel per value, bytes R, G, B, A in memory order, rows from the top.
    virtual TextureId createTexture(int width, int height, std::span<const std::uint32_t> rgba) = 0;
    virtual void destroyTexture(TextureId id) = 0;
    // Scaled smoothly rather than texel by texel (pictures drawn larger than their texels).
    virtual void setTextureSmooth(TextureId id, bool smooth) {
        (void)id;
        (void)smooth;
    }
    // What a texture shows (a picture's name), for backends that keep a record of what they drew.
    virtual void nameTexture(TextureId id, std::string_view name) {
        (void)id;
        (void)name;
    }
    virtual void setClip(std::optional<PixelRect> clip) = 0;
    virtual void endFrame() = 0;
    // Writes what the last frame showed as a PNG; false when this backend has no pixels.
    virtual bool saveScreenshot(const std::filesystem::path& file) = 0;

    // Whether the display may blank or lock while the game runs (a window asks the desktop).
    virtual void setKeepScreenAwake(bool on) { keepScreenAwake_ = on; }
    bool keepsScreenAwake() const { return keepScreenAwake_; }

    // The component drawing now (its instance id; 0 between renderers). The render system and the
    // canvases set it, so a record of what was drawn can name who drew it.
    void setDrawOwner(std::int32_t instanceId) { drawOwner_ = instanceId; }
    std::int32_t drawOwner() const { return drawOwner_; }

    struct Counters {
        std::uint64_t frames = 0;
        std::uint64_t triangleBatches = 0;
        std::uint64_t texts = 0;
        std::uint64_t texturesMade = 0; // by createTexture
    };
    const Counters& counters() const { return counters_; }

protected:
    Counters counters_;
    std::int32_t drawOwner_ = 0;
    bool keepScreenAwake_ = false;
};

} // namespace plat
