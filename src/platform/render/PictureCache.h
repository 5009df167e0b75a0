#pragma once

#include "platform/render/EmojiFont.h"
#include "platform/render/ImageFile.h"
#include "platform/render/PictureTexture.h"
#include "platform/render/SizeRequests.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace plat {

class RenderBackend;

// The textures of pictures named in layouts: an emoji sequence, or an image file under the assets
// folder (a name with an image file extension). Each picture is decoded once and rasterised once
// per size it is drawn at, so a frame of pictures copies textures unscaled; a size not drawn for
// IDLE_FRAMES frames is released. A picture's first size is made at once, another one when it is
// drawn at it in two frames running (SizeRequests): until then, and while its size changes every
// frame, it is drawn scaled from the nearest size made. A picture that cannot be made is logged
// once and then answers 0 (the caller draws its box).
class PictureCache {
public:
    static constexpr std::uint64_t IDLE_FRAMES = 90;
    // Past this (texels, either side) a picture is kept at this size and scaled when drawn.
    static constexpr int MAX_SIDE = 2048;

    PictureCache(RenderBackend& backend, std::filesystem::path emojiFont = EmojiFont::defaultFile());
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    void setAssetsDir(std::filesystem::path dir) { assetsDir_ = std::move(dir); }
    // Another font file (tests try a missing one); drops what was made.
    void setEmojiFont(std::filesystem::path file);
    const std::filesystem::path& emojiFontFile() const { return font_->file(); }

    // The picture for drawing fitted into a box of that many output pixels (keeping its aspect);
    // now: made at that size in this call (a screen about to appear).
    PictureTexture texture(std::string_view picture, glm::vec2 boxPixels, bool now = false);
    static bool namesFile(std::string_view picture);
    std::size_t textureCount() const;
    // Ends a frame: releases the sizes not drawn for IDLE_FRAMES frames.
    void endFrame();

private:
    struct Sized {
        PictureTexture texture;
        std::uint64_t lastUsed = 0;
    };
    struct Entry {
        std::optional<ImageFile> source; // empty: cannot be made
        std::map<std::pair<int, int>, Sized> bySize;
        SizeRequests asked;
    };
    Entry& entry(std::string_view picture);
    void clear();

    RenderBackend& backend_;
    std::unique_ptr<EmojiFont> font_;
    std::filesystem::path assetsDir_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::uint64_t frame_ = 0;
};

} // namespace plat
