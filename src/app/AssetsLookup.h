#pragma once

#include "platform/backend/AppOptions.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Finds the game's data (settings, texts, maps, sounds, and the layout files below layouts/), in
// order: --assets-dir, then $SHERIFF_HIDDEN_OBJECTS_ASSETS_DIR, then ../share/<game folder> beside
// the executable's folder (the game folder of plat::DataFolder, as saves use), then, for a game run from its
// build folder, the source tree it was built from. A folder the player named is used or the run stops: it
// never falls through to another copy of the data.
class AssetsLookup {
public:
    static constexpr const char* kEnvironmentVariable = "SHERIFF_HIDDEN_OBJECTS_ASSETS_DIR";
    static constexpr const char* kLayoutsFolder = "layouts";
    static constexpr int kNoGameData = 2; // the exit code when no complete data folder is found

    // The data one run reads.
    struct Found {
        std::filesystem::path assets;
        std::filesystem::path layouts; // as layoutDir(): locations/, playroom/, devtools/ below it
    };

    // What the lookup looks at; ofThisProcess() fills it from the command line, the environment,
    // the running executable and the build.
    struct Places {
        std::filesystem::path chosen;          // --assets-dir; empty when not given
        std::filesystem::path fromEnvironment; // the variable's value; empty when unset
        std::filesystem::path executable;      // this program's own file
        std::filesystem::path buildAppDir;     // where the build puts the executable
        Found sourceTree;                      // the source tree's assets/ and src/

        static Places ofThisProcess(const std::filesystem::path& chosen);
    };

    // The files and folders a data folder must hold for the game to start.
    static std::vector<std::filesystem::path> required(const Found& folders);

    // Throws std::runtime_error naming every folder tried and what each one lacks.
    static Found find(const Places& places);

    // Finds this run's data and points the options and the layout files at it; false, after one
    // error line, when there is none.
    static bool settle(plat::AppOptions& options);
};

} // namespace game
