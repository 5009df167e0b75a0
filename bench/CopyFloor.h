#pragma once

#include "platform/backend/sdl/DrawnBox.h"

#include <cstdint>
#include <map>
#include <SDL.h>
#include <span>
#include <tuple>
#include <vector>

// The floor of a frame: the same boxes its drawing calls covered, drawn again in the same window
// and renderer as plain unscaled copies of prepared textures of each box's size (opaque, or
// blended when the call blended), after the same clear and before the same present.
class CopyFloor {
public:
    explicit CopyFloor(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~CopyFloor() {
        for (auto& [key, t] : textures_) {
            SDL_DestroyTexture(t);
        }
    }
    CopyFloor(const CopyFloor&) = delete;
    CopyFloor& operator=(const CopyFloor&) = delete;

    // Made before timing, so the floor pays for copies only.
    void prepare(std::span<const plat::DrawnBox> boxes) {
        for (const plat::DrawnBox& b : boxes) {
            texture(b);
        }
    }

    void draw(std::span<const plat::DrawnBox> boxes) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const plat::DrawnBox& b : boxes) {
            const SDL_Rect dst{b.rect.x, b.rect.y, b.rect.w, b.rect.h};
            SDL_RenderCopy(renderer_, texture(b), nullptr, &dst);
        }
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Texture* texture(const plat::DrawnBox& b) {
        const auto key = std::make_tuple(b.rect.w, b.rect.h, b.blended);
        if (auto it = textures_.find(key); it != textures_.end()) {
            return it->second;
        }
        const std::vector<std::uint32_t> pixels(
            static_cast<std::size_t>(b.rect.w) * static_cast<std::size_t>(b.rect.h), 0xff808080u);
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           b.rect.w, b.rect.h);
        SDL_UpdateTexture(t, nullptr, pixels.data(), b.rect.w * 4);
        SDL_SetTextureBlendMode(t, b.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        textures_.emplace(key, t);
        return t;
    }

    SDL_Renderer* renderer_;
    std::map<std::tuple<int, int, bool>, SDL_Texture*> textures_;
};
