#pragma once

#include <cstdint>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

// Tinted and fading copies for SDL's software renderer, whose colour and alpha modulation takes
// a blitter several times slower than a plain copy: the tint is baked into a copy of the texture
// kept beside it and baked again only when the tint changes. Sources must be streaming textures
// (their pixels are read through a lock). Copies unused for a while are dropped.
class SdlTintedCopies {
public:
    static constexpr std::uint64_t kIdleFrames = 60;

    explicit SdlTintedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTintedCopies();
    SdlTintedCopies(const SdlTintedCopies&) = delete;
    SdlTintedCopies& operator=(const SdlTintedCopies&) = delete;

    // rgba: 0xRRGGBBAA of the tint. Null when no copy can be made (the caller modulates instead).
    SDL_Texture* tinted(SDL_Texture* source, std::uint32_t rgba, std::uint64_t frame);
    // The source is going: its copy goes with it.
    void forget(SDL_Texture* source);
    void prune(std::uint64_t frame);
    // Textures made or baked since the start.
    std::uint64_t made() const { return made_; }

private:
    std::uint64_t made_ = 0;
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint32_t rgba = 0;
        std::uint64_t lastUsed = 0;
    };
    bool bake(SDL_Texture* source, Entry& e, std::uint32_t rgba);

    SDL_Renderer* renderer_;
    std::map<SDL_Texture*, Entry> entries_;
};

} // namespace plat
