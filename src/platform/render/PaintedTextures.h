#pragma once

#include "platform/render/PictureTexture.h"
#include "platform/render/SizeRequests.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace plat {

class RenderBackend;

// Textures that renderers paint themselves (soft shapes), kept by the renderer's key and size so
// each is painted once and then copied; one not drawn for IDLE_FRAMES frames is released. As with
// pictures, a key's first size is painted at once and another when asked for in two frames
// running; until then the nearest size painted answers (drawn scaled).
class PaintedTextures {
public:
    static constexpr std::uint64_t IDLE_FRAMES = 90;
    // Fills size.x * size.y pixels, bytes R, G, B, A, rows from the top; starts all clear.
    using Painter = std::function<void(std::span<std::uint32_t> rgba, glm::ivec2 size)>;

    explicit PaintedTextures(RenderBackend& backend) : backend_(backend) {}
    ~PaintedTextures();
    PaintedTextures(const PaintedTextures&) = delete;
    PaintedTextures& operator=(const PaintedTextures&) = delete;

    // Empty for a size with no pixels or when the backend makes no texture. now: painted at that
    // size in this call (a screen about to appear).
    PictureTexture texture(std::string_view key, glm::ivec2 size, const Painter& paint, bool now = false);
    void endFrame();
    std::size_t textureCount() const;

private:
    struct Entry {
        PictureTexture texture;
        std::uint64_t lastUsed = 0;
    };
    struct Key {
        std::map<std::pair<int, int>, Entry> bySize;
        SizeRequests asked;
    };
    RenderBackend& backend_;
    std::map<std::string, Key, std::less<>> entries_;
    std::uint64_t frame_ = 0;
};

} // namespace plat
