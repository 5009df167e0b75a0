#include "platform/prefs/DataFolder.h"

#include "platform/log/Log.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace plat {

std::filesystem::path DataFolder::resolve(const std::optional<std::filesystem::path>& override,
                                          std::string_view gameFolder) {
    std::filesystem::path folder;
    if (override && !override->empty()) {
        folder = *override;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        // The XDG base directory rules say a relative value is to be ignored.
        folder = std::filesystem::path(xdg) / gameFolder;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = std::filesystem::path(home) / ".local" / "share" / gameFolder;
    } else {
        throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set");
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        throw std::runtime_error("cannot make the data folder " + folder.string() + ": " + ec.message());
    }
    return folder;
}

} // namespace plat
