#include "platform/prefs/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

// A real directory (no link) of this user that no one else may enter.
bool privateToUs(const std::filesystem::path& p) {
    struct stat st {};
    return lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & 077) == 0;
}

// The folder made private to us (an existing one is only checked), or empty.
std::filesystem::path madePrivate(const std::filesystem::path& p) {
    mkdir(p.c_str(), 0700);
    return privateToUs(p) ? p : std::filesystem::path();
}

} // namespace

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
    folder = std::filesystem::absolute(folder, ec);
    if (!ec) {
        std::filesystem::create_directories(folder, ec);
    }
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        throw std::runtime_error("cannot make the data folder " + folder.string() + ": " +
                                 (ec ? ec.message() : std::string("something else is in the way")));
    }
    return folder;
}

std::filesystem::path DataFolder::privateFallback(std::string_view gameFolder) {
    const std::string name(gameFolder);
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run == '/' && privateToUs(run)) {
        if (auto folder = madePrivate(std::filesystem::path(run) / name); !folder.empty()) {
            return folder;
        }
    }
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec || temp.empty()) {
        temp = "/tmp";
    }
    const std::filesystem::path fixed = temp / (name + "-" + std::to_string(geteuid()));
    if (auto folder = madePrivate(fixed); !folder.empty()) {
        return folder;
    }
    // Someone else holds the name: a fresh folder, which no one can have prepared.
    std::string pattern = fixed.string() + "-XXXXXX";
    if (mkdtemp(pattern.data()) && privateToUs(pattern)) {
        return pattern;
    }
    return {};
}

} // namespace plat
