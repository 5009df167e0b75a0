#pragma once

#include <cstdint>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

// Boxes of one colour as copies: SDL's software renderer fills rectangles several times slower
// than it copies texels, and blends a fill slower than a copy of a texture without alpha texels at
// a constant alpha. Each colour (opaque, or translucent) has one texture, grown to the largest box
// asked for, and a box copies its top-left part unscaled; a colour gets its texture from the second frame it
// is drawn in, so a colour drawn once (one being tweened) is filled. Colours unused for a while
// are dropped.
class SdlSolidBoxes {
public:
    static constexpr std::uint64_t kIdleFrames = 120;

    explicit SdlSolidBoxes(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlSolidBoxes();
    SdlSolidBoxes(const SdlSolidBoxes&) = delete;
    SdlSolidBoxes& operator=(const SdlSolidBoxes&) = delete;

    // rgb: 0xRRGGBB; alpha below 255 blends. Null when the colour has no texture (yet) or none can
    // be made: the caller fills instead.
    SDL_Texture* texture(std::uint32_t rgb, std::uint8_t alpha, int w, int h, std::uint64_t frame);
    void prune(std::uint64_t frame);
    // Textures made or baked since the start.
    std::uint64_t made() const { return made_; }

private:
    std::uint64_t made_ = 0;
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::map<std::uint32_t, Entry> entries_;
};

} // namespace plat
