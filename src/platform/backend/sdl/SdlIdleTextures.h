#pragma once

#include <cstdint>
#include <SDL.h>

namespace plat {

// Destroys the textures of the entries (each with `texture` and `lastUsed`) not used for more
// than idleFrames frames, and drops the entries.
template <class Map>
void dropIdleTextures(Map& entries, std::uint64_t frame, std::uint64_t idleFrames) {
    std::erase_if(entries, [frame, idleFrames](auto& kv) {
        if (frame - kv.second.lastUsed <= idleFrames) {
            return false;
        }
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

} // namespace plat
