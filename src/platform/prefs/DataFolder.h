#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace plat {

// Where saves, service logs and crash files go: the given folder when there is one (--data-dir),
// else $XDG_DATA_HOME/<game folder>, else ~/.local/share/<game folder>. The folder is created.
class DataFolder {
public:
    static constexpr std::string_view kGameFolder = "sheriff-hidden-objects";

    // Throws std::runtime_error when no folder can be made.
    static std::filesystem::path resolve(const std::optional<std::filesystem::path>& override = std::nullopt,
                                         std::string_view gameFolder = kGameFolder);
};

} // namespace plat
