#pragma once

#include "platform/render/EmojiFont.h"
#include "platform/render/ImageFile.h"
#include "platform/render/PictureTexture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class RenderBackend;

// The textures of pictures named in layouts: an emoji sequence, or an image file under the assets
// folder (a name with an image file extension). Each picture is decoded once and rasterised once
// per size class, the smallest class that covers the size it is drawn at, so small pictures stay
// smooth and a frame of pictures only looks textures up. A picture that cannot be made is logged
// once and then answers 0 (the caller draws its box).
class PictureCache {
public:
    // Texture sizes (the longer side, texels) pictures are kept at.
    static constexpr int SIZE_CLASSES[] = {16, 24, 32, 48, 64, 96, 128, 192, 256};

    PictureCache(RenderBackend& backend, std::filesystem::path emojiFont = EmojiFont::defaultFile());
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    void setAssetsDir(std::filesystem::path dir) { assetsDir_ = std::move(dir); }
    // Another font file (tests try a missing one); drops what was made.
    void setEmojiFont(std::filesystem::path file);
    const std::filesystem::path& emojiFontFile() const { return font_->file(); }

    // The picture for drawing fitted into a box of that many output pixels (keeping its aspect).
    PictureTexture texture(std::string_view picture, glm::vec2 boxPixels);
    static bool namesFile(std::string_view picture);
    static int sizeClassOf(float pixels);
    std::size_t textureCount() const;

private:
    struct Entry {
        std::optional<ImageFile> source; // empty: cannot be made
        std::map<int, PictureTexture> bySize;
    };
    Entry& entry(std::string_view picture);
    void clear();

    RenderBackend& backend_;
    std::unique_ptr<EmojiFont> font_;
    std::filesystem::path assetsDir_;
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace plat
