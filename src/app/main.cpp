#include "core/GameBoot.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"A sheriff's hidden-object adventure"};
    bool headless = false;
    double quitAfter = -1.0;
    app.add_flag("--headless", headless, "run without a window");
    app.add_option("--quit-after", quitAfter, "quit after this many seconds");
    CLI11_PARSE(app, argc, argv);

    plat::Engine engine;
    game::bootGame(engine);
    const float dt = 1.0f / 60.0f;
    while (!engine.quitRequested()) {
        engine.step(dt);
        if (quitAfter >= 0.0 && engine.time().unscaledTime() >= quitAfter) {
            engine.quit();
        }
    }
    return 0;
}
