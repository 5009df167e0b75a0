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
    app.add_flag("--headless", options.headless, "run without a window");
    app.add_option("--quit-after", options.quitAfterSeconds, "quit after this many seconds");
    app.add_option("--screenshot", screenshot, "save what the window showed as a PNG at quit-after time");
    app.add_option("--data-dir", dataDir, "keep saves in this folder");
    app.add_option("--assets-dir", assetsDir, "read runtime data from this folder");
    app.add_option("--width", options.windowSize.x, "window width in pixels")->check(CLI::Range(160, 8192));
    app.add_option("--height", options.windowSize.y, "window height in pixels")->check(CLI::Range(90, 8192));
    CLI11_PARSE(app, argc, argv);
    options.screenshotFile = screenshot;
    options.dataDir = dataDir;
    options.assetsDir = assetsDir;

    plat::AppRunner runner(options);
    return runner.run([](plat::Engine& engine) { game::bootGame(engine); });
}
