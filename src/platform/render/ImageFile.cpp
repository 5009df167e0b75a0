#include "platform/render/ImageFile.h"

#include "platform/log/Log.h"

#include <cstring>
#include <memory>
#include <SDL.h>
#include <SDL_image.h>

namespace plat {

std::optional<ImageFile> ImageFile::load(const std::filesystem::path& file) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> raw(IMG_Load(file.string().c_str()),
                                                                 &SDL_FreeSurface);
    if (!raw) {
        Log::warn("RENDER", "image '{}' not read: {}", file.string(), IMG_GetError());
        return std::nullopt;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> conv(
        SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!conv) {
        Log::warn("RENDER", "image '{}' not converted: {}", file.string(), SDL_GetError());
        return std::nullopt;
    }
    ImageFile img;
    img.width = conv->w;
    img.height = conv->h;
    img.rgba.resize(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height));
    SDL_LockSurface(conv.get());
    for (int y = 0; y < img.height; ++y) {
        std::memcpy(img.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width),
                    static_cast<const std::uint8_t*>(conv->pixels) +
                        static_cast<std::ptrdiff_t>(y) * conv->pitch,
                    static_cast<std::size_t>(img.width) * 4);
    }
    SDL_UnlockSurface(conv.get());
    return img;
}

} // namespace plat
