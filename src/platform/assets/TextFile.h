#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace plat {

// A whole data file read into memory without a throw. A folder, a device or pipe (which could
// block or never end), a missing or unreadable file, a read error and a file over the size limit
// each give nothing, with the reason in words for the log.
class TextFile {
public:
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20; // far beyond any data file

    static std::optional<std::string> read(const std::filesystem::path& file, std::string& why,
                                           std::size_t maxBytes = kMaxBytes);
};

} // namespace plat
