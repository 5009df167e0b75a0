#pragma once

#include "platform/backend/AppOptions.h"

#include <optional>
#include <string>

namespace game {

// The game's command line (--headless, --quit-after, --screenshot, --data-dir, --assets-dir, --width,
// --height, --frame-time, --tap, --expect, --pref, --test-scene, --version). Every number is finite and
// in its range, or the option is refused by name.
class CommandLine {
public:
    static constexpr double kMaxQuitAfterSeconds = 7 * 24 * 3600.0; // a week

    // Fills options; gives the exit code instead when the run is not to start: 0 after --help,
    // non-zero after a value that is not valid, with the message on stderr.
    // testScene, when given, receives the name after --test-scene (a puzzle's own small scene).
    static std::optional<int> parse(int argc, const char* const* argv, plat::AppOptions& options,
                                    std::string* testScene = nullptr);
};

} // namespace game
