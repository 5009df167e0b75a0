/*
 * Checks a sprite's numbers and builds the two ready-made kinds, one coloured by a hash of its
 * name.
 */
#include "platform/render/Sprite.h"

#include <cmath>

namespace plat {

bool Sprite::valid() const {
    // A zero size passes, but pixelsPerUnit must be above zero because worldSize divides by it.
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x >= 0 && size.y >= 0 &&
           std::isfinite(pivot.x) && std::isfinite(pivot.y) && std::isfinite(pixelsPerUnit) &&
           pixelsPerUnit > 0;
}

Sprite Sprite::placeholder(std::string name, glm::vec2 sizePixels, float pixelsPerUnit) {
    // FNV-1a: stable across runs and libraries.
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : name) {
        h = (h ^ ch) * 16777619u;
    }
    // Mid-bright colours keep the outline and the label readable.
    auto channel = [](std::uint32_t bits) {
        // Maps a byte to 0.35..0.9: 0 gives 0.35 and 255 gives 0.9. Each channel takes a different
        // byte of the hash.
        return 0.35f + 0.55f * static_cast<float>(bits & 0xFF) / 255.0f;
    };
    Sprite s;
    s.name = std::move(name);
    s.size = sizePixels;
    s.pixelsPerUnit = pixelsPerUnit;
    s.color = {channel(h), channel(h >> 8), channel(h >> 16), 1.0f};
    return s;
}

Sprite Sprite::white() {
    Sprite s;
    s.name = "";
    s.size = {4.0f, 4.0f};
    return s;
}

} // namespace plat
