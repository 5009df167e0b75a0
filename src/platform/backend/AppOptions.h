#pragma once

#include "platform/backend/TapRoute.h"

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

// How the application runs; main() fills it from the command line.
struct AppOptions {
    std::string title = "Sheriff";
    bool headless = false;                // no window: the null backend and a fixed 1/60 s frame
    std::filesystem::path screenshotFile; // written at quit-after time when set
    double quitAfterSeconds = -1.0;       // negative: run until the window closes
    std::filesystem::path dataDir;        // empty: $XDG_DATA_HOME (or ~/.local/share) / dataFolderName
    std::filesystem::path assetsDir;      // runtime data read from disk; the game finds it before the run
    std::string dataFolderName = "sheriff-hidden-objects";
    glm::ivec2 windowSize{1280, 720};
    std::uint64_t randomSeed = 0; // 0: from the clock
    // A fixed frame time with a window too (no waiting between frames), for scripted runs; 0: real
    // time. Headless runs always step 1/60 s.
    float fixedFrameTime = 0.0f;
    // Taps played in order before the screenshot; a screenshot is written only once all are done.
    std::vector<TapRoute::Step> taps;
    // Objects that must be there (active) at quit-after time, or the run fails: what a scripted
    // route is meant to reach.
    std::vector<std::string> expectAtQuit;
    // Integers put in the preference store before start-up, e.g. progress for a screenshot.
    std::vector<std::pair<std::string, int>> startPrefs;

    // "key=123"; false for an empty key or a value that is not a whole integer.
    static bool parsePref(std::string_view text, std::pair<std::string, int>& pref);
};

} // namespace plat
