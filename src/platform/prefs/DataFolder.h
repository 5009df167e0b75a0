#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace plat {

// Where saves, service logs and crash files go: the given folder when there is one (--data-dir),
// else $XDG_DATA_HOME/<game folder>, else ~/.local/share/<game folder>. The folder is created and
// given as an absolute path.
class DataFolder {
public:
    static constexpr std::string_view kGameFolder = "sheriff-hidden-objects";

    // Throws std::runtime_error, naming the folder, when none can be made.
    static std::filesystem::path resolve(const std::optional<std::filesystem::path>& override = std::nullopt,
                                         std::string_view gameFolder = kGameFolder);

    // For when resolve() fails: a folder no other user can read or replace. $XDG_RUNTIME_DIR/<game
    // folder> when that is ours, else <temp>/<game folder>-<uid> made with mode 0700 and checked to
    // be our own directory; when that name is taken, a new private folder beside it. Empty when
    // there is none. Never throws.
    static std::filesystem::path privateFallback(std::string_view gameFolder = kGameFolder);
};

} // namespace plat
