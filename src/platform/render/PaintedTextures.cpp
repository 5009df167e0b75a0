/*
 * Hands out textures by key and pixel size, running the painter only when no kept texture will do.
 * texture() stamps what it returns with the current frame number; endFrame() advances that number
 * and destroys what has gone unstamped too long, so it belongs once at the end of each frame. The
 * backend must outlive this object, whose destructor still calls it.
 */
#include "platform/render/PaintedTextures.h"

#include "platform/render/RenderBackend.h"

#include <cstdlib>
#include <vector>

namespace plat {

PaintedTextures::~PaintedTextures() {
    for (auto& [key, k] : entries_) {
        for (auto& [size, e] : k.bySize) {
            backend_.destroyTexture(e.texture.texture);
        }
    }
}

std::size_t PaintedTextures::textureCount() const {
    std::size_t n = 0;
    for (const auto& [key, k] : entries_) {
        n += k.bySize.size();
    }
    return n;
}

PictureTexture PaintedTextures::texture(std::string_view key, glm::ivec2 size, const Painter& paint,
                                        bool now) {
    // Checked before an entry is made, and it bounds the pixel buffer below to 256 MiB.
    if (size.x <= 0 || size.y <= 0 || size.x > 8192 || size.y > 8192) {
        return {};
    }
    auto kit = entries_.find(key);
    if (kit == entries_.end()) {
        kit = entries_.emplace(std::string(key), Key{}).first;
    }
    Key& k = kit->second;
    if (auto it = k.bySize.find({size.x, size.y}); it != k.bySize.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    if (!now && !k.bySize.empty()) {
        const auto nearest = SizeRequests::nearest(k.bySize, size.x);
        if (!k.asked.steady({size.x, size.y}, frame_,
                            SizeRequests::framesBeforeMaking(nearest->first.first, size.x))) {
            nearest->second.lastUsed = frame_;
            return nearest->second.texture;
        }
    }
    std::vector<std::uint32_t> rgba(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), 0u);
    paint(rgba, size);
    Entry& e = k.bySize[{size.x, size.y}];
    // Stored even when the backend returns 0, so a failure is not painted again on the next
    // request.
    e = {{backend_.createTexture(size.x, size.y, rgba), size}, frame_};
    return e.texture;
}

void PaintedTextures::endFrame() {
    ++frame_;
    for (auto& [key, k] : entries_) {
        k.asked.endFrame(frame_);
        std::erase_if(k.bySize, [this](auto& kv) {
            // Last used in frame 10, a texture survives while frame_ is up to 100 and goes at 101.
            if (frame_ - kv.second.lastUsed <= IDLE_FRAMES) {
                return false;
            }
            backend_.destroyTexture(kv.second.texture.texture);
            return true;
        });
    }
    std::erase_if(entries_,
                  [](const auto& kv) { return kv.second.bySize.empty() && kv.second.asked.empty(); });
}

} // namespace plat
