/*
 * Turns the argument list into plat::AppOptions, or into an exit code when the run should not
 * start. Options are declared first, each with a check that refuses a bad value while CLI11
 * parses, so the code after the parse works on texts that have already passed. Flags and numbers
 * are bound straight to the options, while paths, taps, prefs and the scene name go through local
 * strings and are copied over once the whole line is accepted. After a refused line the bound
 * fields may therefore have changed already, and the caller should go by the returned code.
 */
#include "app/CommandLine.h"

#include "devtools/testscenes/TestScenes.h"
#include "GameVersion.h"
#include "platform/prefs/DataFolder.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <fmt/format.h>
#include <string>
#include <utility>
#include <vector>

namespace game {

namespace {

// strtod reads "nan", "inf" and 1e400 (as an infinity) without complaint, and CLI::Range lets NaN
// through: a quit-after time of either would run for ever.
CLI::Validator seconds(double min, double max) {
    // CLI11 takes an empty string from a validator as acceptance and any other string as the error
    // to show.
    return CLI::Validator(
        [min, max](std::string& text) {
            std::size_t used = 0;
            double v = 0.0;
            try {
                // stod stops at the first character it cannot use and reports how many it read:
                // "12abc" reads 2 of 5, so the size test refuses it. Text with no number, or one
                // out of range, throws and counts as nothing read.
                v = std::stod(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // An empty text reads no digit at all: refused like any other text that is no number.
            if (text.empty() || used != text.size() || !std::isfinite(v) || v < min || v > max) {
                return fmt::format("'{}' is not valid: a number of seconds from {} to {}", text, min, max);
            }
            return std::string();
        },
        "SECONDS");
}

} // namespace

std::optional<int> CommandLine::parse(int argc, const char* const* argv, plat::AppOptions& options,
                                      std::string* testScene) {
    CLI::App app{"A sheriff's hidden-object adventure"};
    app.set_version_flag("--version", fmt::format("{} {}", plat::DataFolder::kGameFolder, GAME_VERSION));
    std::string screenshot;
    std::string dataDir;
    std::string assetsDir;
    std::vector<std::string> taps;
    std::vector<std::string> prefs;
    std::vector<std::string> expect;
    app.add_flag("--headless", options.headless, "run without a window");
    app.add_option("--quit-after", options.quitAfterSeconds, "quit after this many seconds")
        ->check(seconds(0.0, kMaxQuitAfterSeconds));
    app.add_option("--screenshot", screenshot, "save what the window showed as a PNG at quit-after time");
    app.add_option("--data-dir", dataDir, "keep saves in this folder");
    app.add_option("--assets-dir", assetsDir, "read runtime data from this folder");
    app.add_option("--width", options.windowSize.x, "window width in pixels")->check(CLI::Range(160, 8192));
    app.add_option("--height", options.windowSize.y, "window height in pixels")->check(CLI::Range(90, 8192));
    app.add_option("--frame-time", options.fixedFrameTime,
                   "step every frame by this many seconds, without waiting (scripted runs)")
        ->check(seconds(0.001, 0.1));
    app.add_option("--tap", taps,
                   "tap the object NAME once it is there, SECONDS after the previous tap (NAME[@SECONDS]); "
                   "repeat for a route")
        ->check([](const std::string& text) {
            // This step is thrown away; the check only asks whether the text parses. The real
            // steps are made after the whole line is accepted.
            plat::TapRoute::Step step;
            return plat::TapRoute::parseStep(text, step) ? std::string{} : "expected NAME or NAME@SECONDS";
        });
    app.add_option("--expect", expect,
                   "fail unless the object NAME is there at quit-after time (scripted runs); repeatable");
    app.add_option("--pref", prefs, "store this integer before the game starts (KEY=VALUE); repeatable")
        ->check([](const std::string& text) {
            std::pair<std::string, int> pref;
            return plat::AppOptions::parsePref(text, pref) ? std::string{} : "expected KEY=INTEGER";
        });
    std::string scene;
    app.add_option("--test-scene", scene, "open this test scene once the map shows (developer tool)")
        ->check(CLI::IsMember(TestScenes::names()));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive here as exceptions too; exit() prints the right text
        // and gives the matching code.
        return app.exit(e);
    }
    if (testScene) {
        *testScene = scene;
    }
    options.screenshotFile = screenshot;
    options.dataDir = dataDir;
    options.assetsDir = assetsDir;
    options.expectAtQuit = expect;
    for (const std::string& text : taps) {
        plat::TapRoute::Step step;
        // The result needs no test, since the option's check ran the same function on the same
        // text. Steps are added in the order typed, which is the order of the route.
        plat::TapRoute::parseStep(text, step);
        options.taps.push_back(step);
    }
    for (const std::string& text : prefs) {
        std::pair<std::string, int> pref;
        plat::AppOptions::parsePref(text, pref);
        options.startPrefs.push_back(pref);
    }
    return std::nullopt;
}

} // namespace game
