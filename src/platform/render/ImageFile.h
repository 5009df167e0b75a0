#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace plat {

// A decoded picture: bytes R, G, B, A per pixel in memory order, rows from the top.
struct ImageFile {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba;

    // Any format SDL2_image reads; empty when the file is missing or unreadable.
    static std::optional<ImageFile> load(const std::filesystem::path& file);
};

} // namespace plat
