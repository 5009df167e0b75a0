/*
 * Reads the command line, settles the asset options, then boots the game inside the runner's
 * callback. Either of the first two steps can end the process before a runner exists.
 */
#include "app/AssetsLookup.h"
#include "app/CommandLine.h"
#include "app/GameBoot.h"
#include "devtools/testscenes/TestScenes.h"
#include "platform/backend/AppRunner.h"

#include <string>

int main(int argc, char** argv) {
    plat::AppOptions options;
    options.title = "Sheriff";
    std::string testScene;
    // An exit code of 0 ends the program too: the test is for a present value, not a non-zero one.
    if (auto exitCode = game::CommandLine::parse(argc, argv, options, &testScene)) {
        return *exitCode;
    }
    if (!game::AssetsLookup::settle(options)) {
        return game::AssetsLookup::kNoGameData;
    }
    plat::AppRunner runner(options);
    return runner.run([&testScene](plat::Engine& engine) {
        game::bootGame(engine);
        if (!testScene.empty()) {
            game::TestScenes::open(engine, testScene);
        }
    });
}
