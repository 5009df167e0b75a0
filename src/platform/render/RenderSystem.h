#pragma once

#include "platform/render/Color.h"
#include "platform/render/PaintedTextures.h"
#include "platform/render/PictureCache.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderPassContext.h"
#include "platform/scene/EngineSystem.h"

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

class Camera;
class Canvas;
class GameObject;
class Renderer;
class SpriteMask;

// Draws the frame in the render phase. Every active, enabled camera, by increasing depth, draws
// the enabled world renderers on active objects whose layer bit is in its culling mask, sorted by
// sorting layer (SortingLayers, "VeryTop" last), order in layer, world z (greater z first:
// farther first) and creation order. Then the screen-space renderers draw in game-area pixels by
// sorting layer and order. Everything lands in the game area: the largest 16:9 rectangle of the
// output, with bars outside; cameras take their pixel size from it.
//
// Masks: a renderer visible inside masks is drawn clipped to the union of the active masks'
// screen rectangles (not at all when there is none); one visible outside them is clipped to the
// rest of the game area. Both are exact for rectangles.
class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    RenderBackend& backend() { return *backend_; }
    template <class B>
    B& backendAs() {
        return dynamic_cast<B&>(*backend_);
    }

    void runPhase(FramePhase phase, Engine& engine) override;
    // Draws one frame now (the render phase calls it).
    void render(Engine& engine);

    // Off, the render phase only lays the frame out (the game area, the cameras' and canvases'
    // sizes, as a drawn frame leaves them) and draws nothing: headless tests step many frames
    // whose pictures no one looks at. The game always draws.
    void setDrawsFrames(bool on) { drawsFrames_ = on; }
    // The frame count at the last render; 0 before the first.
    std::uint64_t drawnFrame() const { return drawnFrame_; }

    // Recomputes the game area from the output size (on resize; every frame does it too, and
    // gives the cameras its size at the start of the frame).
    void refreshLayout();
    // In output pixels, origin top left.
    PixelRect gameArea() const { return gameArea_; }
    // Window pixels (origin top left, y down) to game-area screen pixels (origin bottom left, y
    // up), and back. Points in the bars map outside [0, size).
    glm::vec2 screenToGame(glm::vec2 window) const;
    glm::vec2 gameToScreen(glm::vec2 game) const;

    // The colour of the bars around the game area, and of the game area when no camera draws.
    Color barColor() const { return barColor_; }
    void setBarColor(Color c) { barColor_ = c; }

    // Writes what the last frame showed (the whole output) as a PNG.
    bool saveScreenshot(const std::filesystem::path& file);

    // The texture of an image under the assets folder, loaded once; 0 when missing or when the
    // path leaves the assets folder.
    TextureId imageTexture(const std::string& assetPath);
    // The pictures sprites and images name (emoji sequences and image files).
    PictureCache& pictures() { return *pictures_; }
    // The textures renderers paint themselves.
    PaintedTextures& painted() { return *painted_; }

    // Makes the textures the renderers under root would draw with now (pictures, painted shapes,
    // texts), drawing nothing: a screen about to appear, prepared during the frames before it.
    // Inactive objects under root count as active; the cameras are as they are now.
    void prepare(Engine& engine, GameObject& root);

    // The debug view draws internal names and clip names over what is drawn; F3 switches it.
    bool debugView() const { return debugView_; }
    void setDebugView(bool on) { debugView_ = on; }
    static constexpr const char* DEBUG_VIEW_KEY = "F3";

    struct FrameStats {
        int cameras = 0;
        int worldDraws = 0; // renderer draws through cameras (a renderer may draw per camera)
        int screenDraws = 0;
    };
    const FrameStats& lastFrame() const { return stats_; }

private:
    // What the frame draws, as findObjectsOfType answers it, kept while the engine's structure
    // stays: an idle screen does not walk its whole tree several times a frame.
    struct SceneLists {
        const Engine* engine = nullptr;
        std::uint64_t version = 0;
        std::vector<Camera*> cameras;
        std::vector<Canvas*> canvases;
        std::vector<Renderer*> renderers;
        std::vector<SpriteMask*> masks;
    };
    const SceneLists& lists(Engine& engine);

    void syncCameras(Engine& engine);
    void layOut(Engine& engine);
    void drawWorld(Engine& engine, const Camera& camera, const std::vector<Renderer*>& renderers);
    void fillArea(Color c);
    RenderPassContext::Sources sources(bool onlyMakeTextures = false);

    std::unique_ptr<RenderBackend> backend_;
    PixelRect gameArea_;
    Color barColor_ = Color::black();
    std::filesystem::path assetsDir_;
    std::unordered_map<std::string, TextureId> textures_;
    std::set<std::string> missing_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<PaintedTextures> painted_;
    bool debugView_ = false;
    bool drawsFrames_ = true;
    std::uint64_t drawnFrame_ = 0;
    FrameStats stats_;
    SceneLists lists_;
};

} // namespace plat
