#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// A decoded picture: bytes R, G, B, A per pixel in memory order, rows from the top.
struct ImageFile {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba;

    // Any format SDL2_image reads; empty when the file is missing or unreadable.
    static std::optional<ImageFile> load(const std::filesystem::path& file);
    // A file named relative to the assets folder; empty, without a log line, when there is no such
    // file or the name leads out of the folder.
    static std::optional<ImageFile> loadAsset(const std::filesystem::path& assetsDir,
                                              const std::string& name);

    // The same picture at another size. Smaller: each texel the alpha-weighted mean of the texels
    // it covers (no dark fringes on transparent edges); larger on both sides: interpolated between
    // the nearest four per channel, as SDL's linear scaling draws it.
    ImageFile scaled(int newWidth, int newHeight) const;

private:
    std::vector<std::uint32_t> interpolated(int w, int h) const;
};

} // namespace plat
