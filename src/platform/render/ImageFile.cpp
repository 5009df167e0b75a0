/*
 * Loads pictures into tightly packed RGBA pixels and resizes them. Loading an asset first vets the
 * name, then goes through the general load, which converts whatever SDL_image decoded to one byte
 * order. Scaling picks between two methods: interpolation when both sides grow, and area averaging
 * in the remaining cases. Pixels are handled as bytes through memcpy, so the channel order in
 * memory is the same whatever the machine's endianness.
 */
#include "platform/render/ImageFile.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <SDL.h>
#include <SDL_image.h>

namespace plat {

namespace {
// Judges the path's text only, without touching the disk. Any \"..\" part is refused, even in a
// name such as a/../b that would end up inside.
bool staysInside(const std::filesystem::path& p) {
    if (p.empty() || p.is_absolute()) {
        return false;
    }
    for (const auto& part : p) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}
} // namespace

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
        // The surface pitch may include padding after each row, so one copy of the whole block
        // could shear the picture.
        std::memcpy(img.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width),
                    static_cast<const std::uint8_t*>(conv->pixels) +
                        static_cast<std::ptrdiff_t>(y) * conv->pitch,
                    static_cast<std::size_t>(img.width) * 4);
    }
    SDL_UnlockSurface(conv.get());
    return img;
}

std::optional<ImageFile> ImageFile::loadAsset(const std::filesystem::path& assetsDir,
                                              const std::string& name) {
    const std::filesystem::path rel(name);
    std::error_code ec;
    // The error_code overload keeps a file system error from throwing; it just counts as no such
    // file.
    if (assetsDir.empty() || !staysInside(rel) || !std::filesystem::is_regular_file(assetsDir / rel, ec)) {
        return std::nullopt;
    }
    return load(assetsDir / rel);
}

// Needs positive w and h and a non-empty source, which scaled ensures before calling.
std::vector<std::uint32_t> ImageFile::interpolated(int w, int h) const {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const float sx = static_cast<float>(width) / static_cast<float>(w);
    const float sy = static_cast<float>(height) / static_cast<float>(h);
    auto texel = [this](int x, int y) {
        std::array<std::uint8_t, 4> c;
        // Clamping repeats the border texels, so the neighbours at x0 + 1 and y0 + 1 may lie past
        // the edge.
        const std::uint32_t px =
            rgba[static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(std::clamp(x, 0, width - 1))];
        std::memcpy(c.data(), &px, 4);
        return c;
    };
    for (int oy = 0; oy < h; ++oy) {
        const float fy = std::max(0.0f, (static_cast<float>(oy) + 0.5f) * sy - 0.5f);
        const int y0 = static_cast<int>(fy);
        const float ty = fy - static_cast<float>(y0);
        for (int ox = 0; ox < w; ++ox) {
            // Lines up pixel centres. Going from width 2 to 4, sx is 0.5: ox 1 gives 0.25, a
            // quarter of the way from texel 0 to 1, while ox 0 gives -0.25 and is raised to 0.
            const float fx = std::max(0.0f, (static_cast<float>(ox) + 0.5f) * sx - 0.5f);
            const int x0 = static_cast<int>(fx);
            const float tx = fx - static_cast<float>(x0);
            const auto a = texel(x0, y0), b = texel(x0 + 1, y0), c = texel(x0, y0 + 1),
                       d = texel(x0 + 1, y0 + 1);
            std::uint8_t o[4];
            for (int k = 0; k < 4; ++k) {
                const float top = static_cast<float>(a[k]) + (static_cast<float>(b[k]) - a[k]) * tx;
                const float bottom = static_cast<float>(c[k]) + (static_cast<float>(d[k]) - c[k]) * tx;
                o[k] = static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty));
            }
            std::memcpy(&out[static_cast<std::size_t>(oy) * static_cast<std::size_t>(w) +
                             static_cast<std::size_t>(ox)],
                        o, 4);
        }
    }
    return out;
}

ImageFile ImageFile::scaled(int newWidth, int newHeight) const {
    ImageFile out;
    // Sizes below 1 become 1, which also keeps the divisions below from dividing by zero. An empty
    // source gives a fully transparent picture of the requested size.
    out.width = std::max(1, newWidth);
    out.height = std::max(1, newHeight);
    out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0u);
    if (width <= 0 || height <= 0 || rgba.empty()) {
        return out;
    }
    const double sx = static_cast<double>(width) / out.width;
    const double sy = static_cast<double>(height) / out.height;
    // Both sides must grow. If just one does, or the size is unchanged, the averaging below runs,
    // and on a growing side it mostly repeats texels instead of blending them.
    if (sx < 1.0 && sy < 1.0) {
        out.rgba = interpolated(out.width, out.height);
        return out;
    }
    for (int oy = 0; oy < out.height; ++oy) {
        const double fy0 = oy * sy;
        const double fy1 = fy0 + sy;
        for (int ox = 0; ox < out.width; ++ox) {
            const double fx0 = ox * sx;
            const double fx1 = fx0 + sx;
            double r = 0, g = 0, b = 0, a = 0, area = 0;
            // The covered span can end inside a texel, so its end is rounded up, then capped at
            // the picture's edge in case fy1 rounds past it.
            for (int y = static_cast<int>(fy0); y < std::min(height, static_cast<int>(std::ceil(fy1))); ++y) {
                const double wy = std::min<double>(y + 1, fy1) - std::max<double>(y, fy0);
                for (int x = static_cast<int>(fx0); x < std::min(width, static_cast<int>(std::ceil(fx1)));
                     ++x) {
                    // The weight is the overlap area. From width 3 to 2, ox 0 covers 0 to 1.5:
                    // texel 0 weighs 1 and texel 1 weighs 0.5.
                    const double w = wy * (std::min<double>(x + 1, fx1) - std::max<double>(x, fx0));
                    const std::uint32_t px =
                        rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                             static_cast<std::size_t>(x)];
                    std::uint8_t c[4];
                    std::memcpy(c, &px, 4);
                    const double wa = w * c[3];
                    r += wa * c[0];
                    g += wa * c[1];
                    b += wa * c[2];
                    a += wa;
                    area += w;
                }
            }
            std::uint8_t c[4] = {0, 0, 0, 0};
            // Colour is divided by the summed alpha weight, alpha by the area. Opaque red and a
            // clear texel, equally covered, give full red with alpha 127.5, rounded to 128. With
            // no alpha at all the pixel stays zero, avoiding a division by zero.
            if (a > 0.0) {
                c[0] = static_cast<std::uint8_t>(std::lround(r / a));
                c[1] = static_cast<std::uint8_t>(std::lround(g / a));
                c[2] = static_cast<std::uint8_t>(std::lround(b / a));
                c[3] = static_cast<std::uint8_t>(std::lround(std::min(255.0, a / std::max(area, 1e-9))));
            }
            std::memcpy(&out.rgba[static_cast<std::size_t>(oy) * static_cast<std::size_t>(out.width) +
                                  static_cast<std::size_t>(ox)],
                        c, 4);
        }
    }
    return out;
}

} // namespace plat
