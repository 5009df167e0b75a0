/*
 * Keeps one pre-tinted copy per source texture, keyed by the source's pointer. A lookup creates
 * the copy on first request, rebakes it when the requested tint differs from the stored one, and
 * stamps it with the frame number that pruning later compares. Baking multiplies the source's
 * pixels by the tint on the CPU, with both textures locked.
 */
#include "platform/backend/sdl/SdlTintedCopies.h"

#include "platform/backend/sdl/SdlIdleTextures.h"

#include <array>
#include <SDL.h>

namespace plat {

// The renderer must still exist here, since SDL_DestroyRenderer frees its textures as well.
SdlTintedCopies::~SdlTintedCopies() {
    for (auto& [source, e] : entries_) {
        SDL_DestroyTexture(e.texture);
    }
}

SDL_Texture* SdlTintedCopies::tinted(SDL_Texture* source, std::uint32_t rgba, std::uint64_t frame) {
    auto it = entries_.find(source);
    if (it == entries_.end()) {
        Uint32 format = 0;
        int access = 0;
        int w = 0;
        int h = 0;
        // bake() walks pixels as whole Uint32 values through a lock, so other access modes or
        // pixel sizes are refused.
        if (SDL_QueryTexture(source, &format, &access, &w, &h) != 0 ||
            access != SDL_TEXTUREACCESS_STREAMING || SDL_BYTESPERPIXEL(format) != 4) {
            return nullptr;
        }
        SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!t) {
            return nullptr;
        }
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(source, &mode);
        SDL_SetTextureBlendMode(t, mode);
        it = entries_.emplace(source, Entry{t, 0, 0}).first;
        // Baked without comparing tints: a new entry's rgba starts at 0, which would match a
        // requested tint of 0 and leave the pixels unwritten.
        if (!bake(source, it->second, rgba)) {
            SDL_DestroyTexture(t);
            entries_.erase(it);
            return nullptr;
        }
    } else if (it->second.rgba != rgba && !bake(source, it->second, rgba)) {
        return nullptr;
    }
    it->second.lastUsed = frame;
    return it->second.texture;
}

bool SdlTintedCopies::bake(SDL_Texture* source, Entry& e, std::uint32_t rgba) {
    ++made_;
    Uint32 format = 0;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(source, &format, nullptr, &w, &h);
    void* from = nullptr;
    int fromPitch = 0;
    if (SDL_LockTexture(source, nullptr, &from, &fromPitch) != 0) {
        return false;
    }
    void* to = nullptr;
    int toPitch = 0;
    if (SDL_LockTexture(e.texture, nullptr, &to, &toPitch) != 0) {
        SDL_UnlockTexture(source);
        return false;
    }
    // Each channel times the tint's, as SDL's modulation rounds it: (c * m) / 255.
    const SDL_PixelFormatEnum f = static_cast<SDL_PixelFormatEnum>(format);
    Uint32 rm = 0, gm = 0, bm = 0, am = 0;
    int bpp = 0;
    SDL_PixelFormatEnumToMasks(f, &bpp, &rm, &gm, &bm, &am);
    // Channel order is red, green, blue, alpha, matching masks below.
    const Uint32 tint[4] = {rgba >> 24, (rgba >> 16) & 0xffu, (rgba >> 8) & 0xffu, rgba & 0xffu};
    const Uint32 masks[4] = {rm, gm, bm, am};
    Uint32 shift[4];
    // Each channel's products, shifted into place, looked up: a fading picture is baked every frame.
    std::array<std::array<Uint32, 256>, 4> times{};
    for (int c = 0; c < 4; ++c) {
        shift[c] = masks[c] ? static_cast<Uint32>(__builtin_ctz(masks[c])) : 0u;
        for (Uint32 v = 0; v < 256; ++v) {
            // For example, v = 200 with tint 128 gives 25600 / 255 = 100, rounded down.
            times[c][v] = ((v * tint[c]) / 255u) << shift[c];
        }
    }
    for (int y = 0; y < h; ++y) {
        // Pitch is in bytes and may exceed w * 4, so rows are stepped as Uint8.
        const Uint32* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from) + y * fromPitch);
        Uint32* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to) + y * toPitch);
        for (int x = 0; x < w; ++x) {
            const Uint32 p = src[x];
            dst[x] = times[0][(p >> shift[0]) & 0xffu] | times[1][(p >> shift[1]) & 0xffu] |
                     times[2][(p >> shift[2]) & 0xffu] | times[3][(p >> shift[3]) & 0xffu];
        }
    }
    SDL_UnlockTexture(e.texture);
    SDL_UnlockTexture(source);
    // Recorded only after success; a failed lock leaves the old tint here, so the next request
    // tries again.
    e.rgba = rgba;
    return true;
}

// Needed before a source is destroyed: a later texture at the same address would otherwise find
// the old copy.
void SdlTintedCopies::forget(SDL_Texture* source) {
    if (auto it = entries_.find(source); it != entries_.end()) {
        SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
    }
}

void SdlTintedCopies::prune(std::uint64_t frame) {
    // With kIdleFrames at 60, a copy last used in frame 100 survives a prune at 160 and goes at
    // 161.
    dropIdleTextures(entries_, frame, kIdleFrames);
}

} // namespace plat
