#pragma once

#include "platform/render/ImageFile.h"

#include <filesystem>
#include <optional>
#include <string_view>

struct _TTF_Font;

namespace plat {

// The colour emoji font the game's placeholder pictures come from, drawn by SDL2_ttf at the
// font's only bitmap strike. Opened on first use; a font that cannot be opened is tried once.
class EmojiFont {
public:
    static constexpr int STRIKE_PIXELS = 109;
    static std::filesystem::path defaultFile();

    explicit EmojiFont(std::filesystem::path file = defaultFile());
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // False once the font failed to open (logged once).
    bool available();
    // The sequence in colour, cropped to its drawn pixels; empty when the font lacks one of its
    // characters or draws nothing for it.
    std::optional<ImageFile> rasterise(std::string_view utf8);

private:
    bool open();

    std::filesystem::path file_;
    _TTF_Font* font_ = nullptr;
    bool tried_ = false;
    bool ttfStarted_ = false;
};

} // namespace plat
