#include "core/GameBoot.h"
#include "platform/backend/AppRunner.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"A sheriff's hidden-object adventure"};
    plat::AppOptions options;
    options.title = "Sheriff";
    std::string screenshot;
    std::string dataDir;
    std::string assetsDir;
    std::vector<std::string> taps;
    std::vector<std::string> prefs;
    app.add_flag("--headless", options.headless, "run without a window");
    app.add_option("--quit-after", options.quitAfterSeconds, "quit after this many seconds");
    app.add_option("--screenshot", screenshot, "save what the window showed as a PNG at quit-after time");
    app.add_option("--data-dir", dataDir, "keep saves in this folder");
    app.add_option("--assets-dir", assetsDir, "read runtime data from this folder");
    app.add_option("--width", options.windowSize.x, "window width in pixels")->check(CLI::Range(160, 8192));
    app.add_option("--height", options.windowSize.y, "window height in pixels")->check(CLI::Range(90, 8192));
    app.add_option("--frame-time", options.fixedFrameTime,
                   "step every frame by this many seconds, without waiting (scripted runs)")
        ->check(CLI::Range(0.001f, 0.1f));
    app.add_option("--tap", taps,
                   "tap the object NAME once it is there, SECONDS after the previous tap (NAME[@SECONDS]); "
                   "repeat for a route")
        ->check([](const std::string& text) {
            plat::TapRoute::Step step;
            return plat::TapRoute::parseStep(text, step) ? std::string{} : "expected NAME or NAME@SECONDS";
        });
    app.add_option("--pref", prefs, "store this integer before the game starts (KEY=VALUE); repeatable")
        ->check([](const std::string& text) {
            std::pair<std::string, int> pref;
            return plat::AppOptions::parsePref(text, pref) ? std::string{} : "expected KEY=INTEGER";
        });
    CLI11_PARSE(app, argc, argv);
    options.screenshotFile = screenshot;
    options.dataDir = dataDir;
    options.assetsDir = assetsDir;
    for (const std::string& text : taps) {
        plat::TapRoute::Step step;
        plat::TapRoute::parseStep(text, step);
        options.taps.push_back(step);
    }
    for (const std::string& text : prefs) {
        std::pair<std::string, int> pref;
        plat::AppOptions::parsePref(text, pref);
        options.startPrefs.push_back(pref);
    }

    plat::AppRunner runner(options);
    return runner.run([](plat::Engine& engine) { game::bootGame(engine); });
}
