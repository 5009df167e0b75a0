/*
 * Turns picture names into textures sized for the box they are drawn in. texture() gets the
 * decoded source from entry(), which loads it on first use from an image file or the emoji font,
 * then finds or makes the scaled copy. Each answer is stamped with the frame number that
 * endFrame() advances, and sizes with old stamps are destroyed there. The sources stay until
 * clear(), and the backend must outlive the cache because textures are destroyed through it.
 */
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

// The textures go first, since their ids are kept only in the entries.
void PictureCache::clear() {
    for (const auto& [name, e] : entries_) {
        for (const auto& [size, t] : e.bySize) {
            backend_.destroyTexture(t.texture.texture);
        }
    }
    entries_.clear();
}

// Clearing also forgets names that failed with the old font, so they are tried again with the new
// one.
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

// Only the ending after the last dot counts, in any letter case: "Cat.PNG" is a file, while a name
// without a dot goes to the emoji font.
bool PictureCache::namesFile(std::string_view picture) {
    static constexpr std::array<std::string_view, 7> kExtensions = {".png",  ".jpg", ".jpeg", ".bmp",
                                                                    ".webp", ".gif", ".tga"};
    const auto dot = picture.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    std::string ext(picture.substr(dot));
    // Taken as unsigned char because tolower() is undefined for negative values, which bytes of
    // UTF-8 text can be.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(kExtensions.begin(), kExtensions.end(), ext) != kExtensions.end();
}

// Entries remain even with no sizes left, so a picture that returns is scaled again but not
// decoded again, and a failed one is not logged twice.
void PictureCache::endFrame() {
    ++frame_;
    for (auto& [name, e] : entries_) {
        e.asked.endFrame(frame_);
        std::erase_if(e.bySize, [this](auto& kv) {
            if (frame_ - kv.second.lastUsed <= IDLE_FRAMES) {
                return false;
            }
            backend_.destroyTexture(kv.second.texture.texture);
            return true;
        });
    }
}

// The returned reference stays valid while other pictures are added, as std::map does not move its
// elements. A failed load is stored with an empty source, which marks it as already tried.
PictureCache::Entry& PictureCache::entry(std::string_view picture) {
    auto it = entries_.find(picture);
    if (it != entries_.end()) {
        return it->second;
    }
    const std::string name(picture);
    Entry e;
    if (namesFile(name)) {
        // The assets folder is read at a name's first use; changing it later does not reload
        // entries already here.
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

PictureTexture PictureCache::texture(std::string_view picture, glm::vec2 box, bool now) {
    if (picture.empty() || !std::isfinite(box.x) || !std::isfinite(box.y) || box.x <= 0.0f || box.y <= 0.0f) {
        return {};
    }
    Entry& e = entry(picture);
    if (!e.source) {
        return {};
    }
    const ImageFile& src = *e.source;
    // Fitted into the box keeping its aspect, as the quad it is drawn on will be.
    const float fit = std::min(box.x / static_cast<float>(src.width), box.y / static_cast<float>(src.height));
    // A 4096x1024 source has a cap of 0.5, so in a 3000x3000 box (fit about 0.73) it is made at
    // 2048x512.
    const float cap = static_cast<float>(MAX_SIDE) / static_cast<float>(std::max(src.width, src.height));
    const float k = std::min(fit, cap);
    // At least one texel: a 1000x1 source scaled by 0.1 would otherwise round to a height of 0.
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(src.width) * k)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(src.height) * k)));
    // Looked up by fitted size, not box size, so a square picture shares one 50x50 texture between
    // boxes of 50x60 and 50x80.
    if (auto it = e.bySize.find({w, h}); it != e.bySize.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    // With now set, or with no size made yet, there is no waiting and the exact size is made
    // below.
    if (!now && !e.bySize.empty()) {
        const auto nearest = SizeRequests::nearest(e.bySize, w);
        if (!e.asked.steady({w, h}, frame_, SizeRequests::framesBeforeMaking(nearest->first.first, w))) {
            // The nearest size made, drawn scaled this once.
            nearest->second.lastUsed = frame_;
            return nearest->second.texture;
        }
    }
    auto it = e.bySize.try_emplace({w, h}).first;
    it->second.lastUsed = frame_;
    PictureTexture& t = it->second.texture;
    t.size = {w, h};
    // At its own size the source is uploaded as it is, without a scaled copy.
    if (w == src.width && h == src.height) {
        t.texture = backend_.createTexture(w, h, src.rgba);
    } else {
        t.texture = backend_.createTexture(w, h, src.scaled(w, h).rgba);
    }
    if (t.texture) {
        backend_.setTextureSmooth(t.texture, true); // turned or capped pictures are drawn scaled
        backend_.nameTexture(t.texture, picture);
    }
    return t; // a failed texture is not tried again while it is asked for
}

} // namespace plat
