#pragma once

#include "platform/backend/AppOptions.h"

#include <filesystem>
#include <functional>

namespace plat {

class Engine;

// Runs the game: makes the engine, the backend (an SDL window, or the null backend when headless
// or when no window can be made), the RenderSystem, calls the start-up, then the frame loop until
// the engine quits. Frame time is the real time clamped to 0.1 s in a window and a fixed 1/60 s
// headless (or the fixed frame time asked for). At quit-after time the screenshot is written (when
// asked, once the tap route is done and every expected object is there) before quitting.
class AppRunner {
public:
    using StartUp = std::function<void(Engine&)>;

    explicit AppRunner(AppOptions options);

    // A requested screenshot not written, the tap route unfinished or an expected object missing.
    static constexpr int kScriptNotDone = 1;
    static constexpr int kBadDataFolder = 2; // the folder given as dataDir cannot be made
    // The longest frame the game steps: a slower real frame is stepped as this long.
    static constexpr float kLongestFrame = 0.1f;

    // The exit code: 0, one of the above, or the one the game quit with (Engine::quit). Without a
    // dataDir, an unusable usual data folder falls back to a private one
    // (DataFolder::privateFallback), else the store lives in memory.
    int run(const StartUp& startUp);

    const AppOptions& options() const { return options_; }

private:
    AppOptions options_;
};

} // namespace plat
