#include "platform/backend/sdl/SdlSolidBoxes.h"

#include "platform/backend/sdl/SdlIdleTextures.h"

#include <algorithm>
#include <SDL.h>
#include <vector>

namespace plat {

SdlSolidBoxes::~SdlSolidBoxes() {
    for (auto& [rgb, e] : entries_) {
        SDL_DestroyTexture(e.texture);
    }
}

SDL_Texture* SdlSolidBoxes::texture(std::uint32_t rgb, std::uint8_t alpha, int w, int h,
                                    std::uint64_t frame) {
    if (w <= 0 || h <= 0) {
        return nullptr;
    }
    const bool blends = alpha != 255;
    auto [it, first] = entries_.try_emplace(rgb | (blends ? 0x1000000u : 0u));
    Entry& e = it->second;
    const bool seenBefore = !first && e.lastUsed < frame;
    e.lastUsed = frame;
    if (e.texture && w <= e.w && h <= e.h) {
        SDL_SetTextureAlphaMod(e.texture, alpha);
        return e.texture;
    }
    if (!e.texture && !seenBefore) {
        return nullptr; // a colour of one frame (a colour being tweened) is filled, not made
    }
    // Made at the first box's size, then grown in steps, so a box that grows a pixel a frame does
    // not remake it every frame.
    const int nw = e.texture ? std::max(w + w / 8, e.w) : w;
    const int nh = e.texture ? std::max(h + h / 8, e.h) : h;
    // Without alpha texels: a translucent box blends at the texture's alpha alone, SDL's fast way.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, nw, nh);
    ++made_;
    if (!t) {
        return e.texture && w <= e.w && h <= e.h ? e.texture : nullptr;
    }
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh),
                                            0xff000000u | rgb);
    SDL_UpdateTexture(t, nullptr, pixels.data(), nw * 4);
    SDL_SetTextureBlendMode(t, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(t, alpha);
    if (e.texture) {
        SDL_DestroyTexture(e.texture);
    }
    e = {t, nw, nh, frame};
    return t;
}

void SdlSolidBoxes::prune(std::uint64_t frame) {
    dropIdleTextures(entries_, frame, kIdleFrames);
}

} // namespace plat
