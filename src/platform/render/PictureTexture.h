#pragma once

#include "platform/render/RenderBackend.h"

#include <glm/glm.hpp>

namespace plat {

// A picture made ready to draw: its texture and the texture's size in texels (its aspect).
struct PictureTexture {
    TextureId texture = 0; // 0: no such picture (the caller draws its box)
    glm::ivec2 size{0};

    explicit operator bool() const { return texture != 0; }
};

} // namespace plat
