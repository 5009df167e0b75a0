#include "platform/render/PictureCache.h"

#include "platform/log/Log.h"
#include "platform/render/RenderBackend.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace plat {

PictureCache::PictureCache(RenderBackend& backend, std::filesystem::path emojiFont)
    : backend_(backend), font_(std::make_unique<EmojiFont>(std::move(emojiFont))) {}

PictureCache::~PictureCache() {
    clear();
}

void PictureCache::clear() {
    for (const auto& [name, e] : entries_) {
        for (const auto& [size, t] : e.bySize) {
            backend_.destroyTexture(t.texture);
        }
    }
    entries_.clear();
}

void PictureCache::setEmojiFont(std::filesystem::path file) {
    clear();
    font_ = std::make_unique<EmojiFont>(std::move(file));
}

std::size_t PictureCache::textureCount() const {
    std::size_t n = 0;
    for (const auto& [name, e] : entries_) {
        n += e.bySize.size();
    }
    return n;
}

bool PictureCache::namesFile(std::string_view picture) {
    static constexpr std::array<std::string_view, 7> kExtensions = {".png",  ".jpg", ".jpeg", ".bmp",
                                                                    ".webp", ".gif", ".tga"};
    const auto dot = picture.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    std::string ext(picture.substr(dot));
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(kExtensions.begin(), kExtensions.end(), ext) != kExtensions.end();
}

int PictureCache::sizeClassOf(float pixels) {
    for (int c : SIZE_CLASSES) {
        if (static_cast<float>(c) >= pixels) {
            return c;
        }
    }
    return std::end(SIZE_CLASSES)[-1];
}

PictureCache::Entry& PictureCache::entry(std::string_view picture) {
    auto it = entries_.find(picture);
    if (it != entries_.end()) {
        return it->second;
    }
    const std::string name(picture);
    Entry e;
    if (namesFile(name)) {
        e.source = ImageFile::loadAsset(assetsDir_, name);
        if (!e.source) {
            Log::warn("RENDER", "picture file '{}' not found under the assets: drawn as a box", name);
        }
    } else {
        e.source = font_->rasterise(name);
        // A missing font has said so once already.
        if (!e.source && font_->available()) {
            Log::warn("RENDER", "picture '{}' is not in the emoji font: drawn as a box", name);
        }
    }
    return entries_.emplace(name, std::move(e)).first->second;
}

PictureTexture PictureCache::texture(std::string_view picture, glm::vec2 box) {
    if (picture.empty() || !std::isfinite(box.x) || !std::isfinite(box.y) || box.x <= 0.0f || box.y <= 0.0f) {
        return {};
    }
    Entry& e = entry(picture);
    if (!e.source) {
        return {};
    }
    const ImageFile& src = *e.source;
    const float fit = std::min(box.x / static_cast<float>(src.width), box.y / static_cast<float>(src.height));
    const int longest = std::max(src.width, src.height);
    // Never larger than the source: larger sizes share the source's class and the backend scales.
    const int sizeClass =
        std::min(sizeClassOf(fit * static_cast<float>(longest)), sizeClassOf(static_cast<float>(longest)));
    if (auto it = e.bySize.find(sizeClass); it != e.bySize.end()) {
        return it->second;
    }
    const float k = std::min(1.0f, static_cast<float>(sizeClass) / static_cast<float>(longest));
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(src.width) * k)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(src.height) * k)));
    PictureTexture t;
    t.size = {w, h};
    if (w == src.width && h == src.height) {
        t.texture = backend_.createTexture(w, h, src.rgba);
    } else {
        t.texture = backend_.createTexture(w, h, src.scaled(w, h).rgba);
    }
    if (t.texture) {
        backend_.setTextureSmooth(t.texture,
                                  true); // a tree in the background is drawn larger than its texels
        backend_.nameTexture(t.texture, picture);
    }
    e.bySize[sizeClass] = t; // a failed texture is not tried again either
    return t;
}

} // namespace plat
