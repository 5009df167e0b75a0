/*
 * Turns a UTF-8 emoji sequence into a cropped RGBA picture through SDL_ttf. The first request
 * opens the font and its outcome is remembered, so later calls reuse the font or fail quickly.
 * Rasterising then checks that the font has the characters, renders the whole sequence, converts
 * it to a known byte order and copies out the drawn rectangle. The destructor undoes only the
 * start-up steps that succeeded.
 */
#include "platform/render/EmojiFont.h"

#include "platform/log/Log.h"
#include "platform/text/Utf16.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <SDL.h>
#include <SDL_ttf.h>
#include <string>

namespace plat {

namespace {
// Joiners, variation selectors and tag characters shape a sequence but have no picture of their own.
bool joinsOnly(char32_t cp) {
    return cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0020 && cp <= 0xE007F);
}
} // namespace

std::filesystem::path EmojiFont::defaultFile() {
    return "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
}

EmojiFont::EmojiFont(std::filesystem::path file) : file_(std::move(file)) {}

EmojiFont::~EmojiFont() {
    // The font has to be closed before TTF_Quit, which may shut the library down.
    if (font_) {
        TTF_CloseFont(font_);
    }
    if (ttfStarted_) {
        TTF_Quit(); // counted: the window's labels keep theirs
    }
}

bool EmojiFont::open() {
    if (tried_) {
        return font_ != nullptr;
    }
    // Set before anything can fail, so a failed start or a missing font is neither retried nor
    // logged again.
    tried_ = true;
    if (TTF_Init() != 0) {
        Log::warn("RENDER", "SDL_ttf not started ({}): pictures are drawn as boxes", TTF_GetError());
        return false;
    }
    // Recorded separately from font_: TTF_Init may succeed and the font still fail to open, and
    // the destructor must then balance the init.
    ttfStarted_ = true;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file_, ec)) {
        font_ = TTF_OpenFont(file_.string().c_str(), STRIKE_PIXELS);
    }
    if (!font_) {
        Log::warn("RENDER", "emoji font {} not opened: pictures are drawn as boxes", file_.string());
    }
    return font_ != nullptr;
}

bool EmojiFont::available() {
    return open();
}

std::optional<ImageFile> EmojiFont::rasterise(std::string_view utf8) {
    if (utf8.empty() || !open()) {
        return std::nullopt;
    }
    for (const Utf16::CodePoint& cp : Utf16::decode(utf8)) {
        // Joining characters are exempt, as a font may shape with them without offering a glyph;
        // any other gap rejects the whole sequence.
        if (!joinsOnly(cp.value) && !TTF_GlyphIsProvided32(font_, static_cast<Uint32>(cp.value))) {
            return std::nullopt;
        }
    }
    // SDL_ttf needs a null-terminated string, which a string_view does not promise.
    const std::string text(utf8);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> raw(
        TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255}), &SDL_FreeSurface);
    if (!raw) {
        return std::nullopt;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> conv(
        SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!conv) {
        return std::nullopt;
    }
    // The glyph box has bearings and line gaps around the picture: keep its drawn pixels only.
    int x0 = conv->w;
    int y0 = conv->h;
    // The box starts inverted (minimum at the far edge, maximum at -1), so if no pixel passes the
    // test x1 stays below x0 and the result is empty.
    int x1 = -1;
    int y1 = -1;
    SDL_LockSurface(conv.get());
    const auto* base = static_cast<const std::uint8_t*>(conv->pixels);
    for (int y = 0; y < conv->h; ++y) {
        const std::uint8_t* row = base + static_cast<std::ptrdiff_t>(y) * conv->pitch;
        for (int x = 0; x < conv->w; ++x) {
            // Byte 3 is alpha in RGBA32. Pixels with alpha 8 or less count as undrawn, so a faint
            // halo does not widen the crop.
            if (row[x * 4 + 3] > 8) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    std::optional<ImageFile> img;
    if (x1 >= x0 && y1 >= y0) {
        img.emplace();
        // Both edges are inclusive: columns 10 to 12 make a width of 3.
        img->width = x1 - x0 + 1;
        img->height = y1 - y0 + 1;
        img->rgba.resize(static_cast<std::size_t>(img->width) * static_cast<std::size_t>(img->height));
        for (int y = 0; y < img->height; ++y) {
            // Copied row by row because the surface pitch is in bytes and may exceed its visible
            // width; the target rows are packed.
            std::memcpy(img->rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(img->width),
                        base + static_cast<std::ptrdiff_t>(y + y0) * conv->pitch + x0 * 4,
                        static_cast<std::size_t>(img->width) * 4);
        }
    }
    SDL_UnlockSurface(conv.get());
    return img;
}

} // namespace plat
