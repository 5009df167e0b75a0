/*
 * Picks the one data folder a run reads, or stops the run with a message that says why none fits.
 * settle() drives it: Places::ofThisProcess() gathers the possible starting points, find() turns
 * them into an ordered list of candidates, and whatIsMissing() checks each against required(). The
 * first complete candidate wins, and the reasons the others failed are collected for the exception
 * text. settle() turns that exception into a logged error and false, and touches the options and
 * the layout folder only after a success.
 */
#include "app/AssetsLookup.h"

#include "BuildPaths.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "platform/log/Log.h"
#include "platform/prefs/DataFolder.h"
#include "platform/sdk/Settings.h"
#include "services/UserConsentLocalization.h"

#include <cstdlib>
#include <fmt/format.h>
#include <stdexcept>
#include <system_error>

namespace game {

namespace {

// One folder the lookup tries: where it came from, the folder a player would look in, and the
// data it would give.
struct Candidate {
    // Used only in the error report, to tell the player which rule led to this folder.
    std::string from;
    std::filesystem::path shown;
    AssetsLookup::Found folders;
};

AssetsLookup::Found inDataFolder(const std::filesystem::path& dir) {
    return {dir, dir / AssetsLookup::kLayoutsFolder};
}

// An empty path stays empty because find() reads empty as "not given". Otherwise a relative path
// is tied to the current folder and tidied, so "data/../assets" ends in "assets"; if that fails,
// the path is kept as it was typed.
std::filesystem::path absoluteOrEmpty(const std::filesystem::path& p) {
    if (p.empty()) {
        return p;
    }
    std::error_code ec;
    const auto full = std::filesystem::absolute(p, ec);
    return ec ? p : full.lexically_normal();
}

bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    // equivalent() compares the folders on disk, not their spelling, so a path through a symbolic
    // link still matches. A folder that cannot be read counts as different.
    std::error_code ec;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ec);
}

// Empty when the candidate holds everything the game needs.
std::string whatIsMissing(const Candidate& c) {
    std::error_code ec;
    if (!std::filesystem::is_directory(c.folders.assets, ec)) {
        return "does not exist";
    }
    std::string lacks;
    for (const auto& need : AssetsLookup::required(c.folders)) {
        if (!std::filesystem::exists(need, ec)) {
            // Builds one phrase, such as "lacks locale/locales.json, maps/layouts.json", with
            // names relative to the folder shown to the player.
            lacks += fmt::format("{}{}", lacks.empty() ? "lacks " : ", ",
                                 need.lexically_relative(c.shown).string());
        }
    }
    return lacks;
}

} // namespace

AssetsLookup::Places AssetsLookup::Places::ofThisProcess(const std::filesystem::path& chosen) {
    Places p;
    p.chosen = absoluteOrEmpty(chosen);
    if (const char* env = std::getenv(kEnvironmentVariable)) {
        // A variable that is set but empty gives an empty path, the same as one that is not set.
        p.fromEnvironment = absoluteOrEmpty(env);
    }
    std::error_code ec;
    p.executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        // With no executable path, find() can try neither the shared folder nor the source tree.
        p.executable.clear();
    }
    p.buildAppDir = GAME_BUILD_APP_DIR;
    p.sourceTree = {GAME_ASSETS_DIR, GAME_LAYOUTS_DIR};
    return p;
}

std::vector<std::filesystem::path> AssetsLookup::required(const Found& folders) {
    return {
        folders.assets / plat::Settings::kFileName,      folders.assets / "locale" / "locales.json",
        folders.assets / "maps" / "layouts.json",        folders.assets / "sounds" / "manifest.json",
        folders.assets / UserConsentLocalization::kFile, folders.layouts / "locations",
    };
}

AssetsLookup::Found AssetsLookup::find(const Places& places) {
    std::vector<Candidate> tried;
    if (!places.chosen.empty()) {
        tried.push_back({"--assets-dir", places.chosen, inDataFolder(places.chosen)});
    } else if (!places.fromEnvironment.empty()) {
        tried.push_back({fmt::format("${}", kEnvironmentVariable), places.fromEnvironment,
                         inDataFolder(places.fromEnvironment)});
    } else if (!places.executable.empty()) {
        // Two steps up from the file: /opt/x/bin/game gives /opt/x, and so /opt/x/share/ plus the
        // game folder.
        const auto share =
            places.executable.parent_path().parent_path() / "share" / plat::DataFolder::kGameFolder;
        tried.push_back({"beside the executable", share, inDataFolder(share)});
        // Only the build's own executable reads the source tree: an installed or copied game never
        // depends on the tree it happened to be built from.
        if (sameFolder(places.executable.parent_path(), places.buildAppDir)) {
            tried.push_back({"the source tree", places.sourceTree.assets.parent_path(), places.sourceTree});
        }
    }
    std::string report;
    for (const Candidate& c : tried) {
        const std::string missing = whatIsMissing(c);
        if (missing.empty()) {
            return c.folders;
        }
        report += fmt::format("{}{} ({}): {}", report.empty() ? "" : "; ", c.shown.string(), c.from, missing);
    }
    if (tried.empty()) {
        report = "none (the executable's own path is unknown)";
    }
    throw std::runtime_error(fmt::format("the game's data was not found; folders tried: {}. Install the "
                                         "game again, or name its data folder with --assets-dir or ${}",
                                         report, kEnvironmentVariable));
}

bool AssetsLookup::settle(plat::AppOptions& options) {
    try {
        const Found found = find(Places::ofThisProcess(options.assetsDir));
        plat::Log::info("APP", "game data from {}, layouts from {}", found.assets.string(),
                        found.layouts.string());
        options.assetsDir = found.assets;
        setLayoutDir(found.layouts);
        return true;
    } catch (const std::exception& e) {
        plat::Log::error("APP", "{}", e.what());
        return false;
    }
}

} // namespace game
