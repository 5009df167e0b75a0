#include "platform/render/PaintedTextures.h"

#include "platform/render/RenderBackend.h"

#include <vector>

namespace plat {

PaintedTextures::~PaintedTextures() {
    for (auto& [key, e] : entries_) {
        backend_.destroyTexture(e.texture.texture);
    }
}

PictureTexture PaintedTextures::texture(std::string_view key, glm::ivec2 size, const Painter& paint) {
    if (size.x <= 0 || size.y <= 0 || size.x > 8192 || size.y > 8192) {
        return {};
    }
    auto [it, made] = entries_.try_emplace({std::string(key), {size.x, size.y}});
    it->second.lastUsed = frame_;
    if (made) {
        std::vector<std::uint32_t> rgba(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y),
                                        0u);
        paint(rgba, size);
        it->second.texture = {backend_.createTexture(size.x, size.y, rgba), size};
    }
    return it->second.texture;
}

void PaintedTextures::endFrame() {
    ++frame_;
    std::erase_if(entries_, [this](auto& kv) {
        if (frame_ - kv.second.lastUsed <= IDLE_FRAMES) {
            return false;
        }
        backend_.destroyTexture(kv.second.texture.texture);
        return true;
    });
}

} // namespace plat
