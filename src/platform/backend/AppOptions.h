#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>

namespace plat {

// How the application runs; main() fills it from the command line.
struct AppOptions {
    std::string title = "Sheriff";
    bool headless = false;                // no window: the null backend and a fixed 1/60 s frame
    std::filesystem::path screenshotFile; // written at quit-after time when set
    double quitAfterSeconds = -1.0;       // negative: run until the window closes
    std::filesystem::path dataDir;        // empty: $XDG_DATA_HOME (or ~/.local/share) / dataFolderName
    std::filesystem::path assetsDir;      // empty: the assets folder of the source tree
    std::string dataFolderName = "sheriff-hidden-objects";
    glm::ivec2 windowSize{1280, 720};
    std::uint64_t randomSeed = 0; // 0: from the clock
    // A fixed frame time with a window too (no waiting between frames), for scripted runs; 0: real
    // time. Headless runs always step 1/60 s.
    float fixedFrameTime = 0.0f;
};

} // namespace plat
