/*
 * Turns the command line into AppOptions with CLI11. An empty result tells the caller to go on; a
 * value is the exit code to stop with, which covers both bad input and a help request. Number
 * ranges are checked during the parse, before the text options are copied out.
 */
#include "core/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <fmt/format.h>
#include <string>

namespace game {

namespace {

// strtod reads "nan", "inf" and 1e400 (as an infinity) without complaint: each would run for ever.
CLI::Validator seconds(double max) {
    return CLI::Validator(
        [max](std::string& text) {
            std::size_t used = 0;
            double v = 0.0;
            try {
                v = std::stod(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // stod stops at the first character it cannot use: "5s" gives 5 with used at 1 against
            // a length of 2, and is refused. The finite test is needed for nan, for which both
            // range comparisons are false.
            if (used != text.size() || !std::isfinite(v) || v < 0.0 || v > max) {
                return fmt::format("'{}' is not valid: a number of seconds from 0 to {}", text, max);
            }
            return std::string();
        },
        "SECONDS");
}

} // namespace

std::optional<int> CommandLine::parse(int argc, const char* const* argv, plat::AppOptions& options) {
    CLI::App app{"A sheriff's hidden-object adventure"};
    std::string screenshot;
    std::string dataDir;
    std::string assetsDir;
    app.add_flag("--headless", options.headless, "run without a window");
    app.add_option("--quit-after", options.quitAfterSeconds, "quit after this many seconds")
        ->check(seconds(kMaxQuitAfterSeconds));
    app.add_option("--screenshot", screenshot, "save what the window showed as a PNG at quit-after time");
    app.add_option("--data-dir", dataDir, "keep saves in this folder");
    app.add_option("--assets-dir", assetsDir, "read runtime data from this folder");
    app.add_option("--width", options.windowSize.x, "window width in pixels")->check(CLI::Range(160, 8192));
    app.add_option("--height", options.windowSize.y, "window height in pixels")->check(CLI::Range(90, 8192));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    // These three are replaced on each successful parse, even when the option was absent.
    options.screenshotFile = screenshot;
    options.dataDir = dataDir;
    options.assetsDir = assetsDir;
    return std::nullopt;
}

} // namespace game
