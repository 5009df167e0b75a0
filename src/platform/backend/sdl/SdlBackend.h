#pragma once

#include "platform/backend/sdl/DrawnBox.h"
#include "platform/render/RenderBackend.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace plat {

class Engine;
class InputFeed;

struct SdlBackendOptions {
    std::string title = "Sheriff";
    glm::ivec2 windowSize{1280, 720};
    bool resizable = true;
    bool softwareRenderer = false; // force SDL's software renderer (else accelerated when available)
    std::filesystem::path fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

// Draws into an SDL window with SDL_Renderer: triangles and thick lines through
// SDL_RenderGeometry, labels with SDL2_ttf (one texture per text and size, cached), clip rects.
// Every frame is drawn into an off-screen target first, so a screenshot reads exactly what the
// window last showed. Also turns window and device events into engine calls (processEvents).
class SdlBackend : public RenderBackend {
public:
    explicit SdlBackend(SdlBackendOptions options = {}); // throws std::runtime_error without a window
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    glm::ivec2 outputSize() const override;
    void beginFrame(Color clear) override;
    void drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                       TextureId texture = 0) override;
    void drawText(std::string_view utf8, glm::vec2 position, float pixelHeight, Color color) override;
    void drawTextOn(std::string_view utf8, glm::vec2 position, float pixelHeight, Color color,
                    Color background) override;
    glm::vec2 measureText(std::string_view utf8, float pixelHeight) const override;
    TextureId createTexture(int width, int height, std::span<const std::uint32_t> rgba) override;
    void destroyTexture(TextureId id) override;
    void setTextureSmooth(TextureId id, bool smooth) override;
    void setClip(std::optional<PixelRect> clip) override;
    void endFrame() override;
    bool saveScreenshot(const std::filesystem::path& file) override;
    void setKeepScreenAwake(bool on) override;

    // Pointer and key events go here when set (window pixels become game-area pixels, origin
    // bottom left; the first touch acts as the mouse).
    void setInputFeed(InputFeed* feed);
    InputFeed* inputFeed() const;
    // Drains SDL's event queue: minimise or focus loss pauses the engine and restore or focus gain
    // resumes it (only on a change); closing the window quits; a resize refreshes the letterbox of
    // the engine's RenderSystem.
    void processEvents(Engine& engine);
    bool paused() const;
    std::uint32_t windowId() const;
    std::string rendererName() const;
    bool softwareRenderer() const;

    // For benchmarks: while on, the boxes every drawing call of the frame covered, in order
    // (cleared by beginFrame).
    void keepDrawnBoxes(bool on);
    const std::vector<DrawnBox>& drawnBoxes() const;
    // Seconds from the last frame's beginFrame to its endFrame (its drawing, present included).
    double lastFrameSeconds() const;
    // Textures made since the start, by kind: through createTexture (pictures, painted shapes,
    // text layouts), labels, tinted copies baked, solid boxes.
    struct TexturesMade {
        std::uint64_t created = 0;
        std::uint64_t labels = 0;
        std::uint64_t tinted = 0;
        std::uint64_t boxes = 0;
    };
    TexturesMade texturesMade() const;
    // The renderer itself, for benchmarks that draw beside the game in the same window.
    SDL_Renderer* sdlRenderer() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
