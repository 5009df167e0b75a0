#include "core/CommandLine.h"
#include "core/GameBoot.h"
#include "platform/backend/AppRunner.h"

int main(int argc, char** argv) {
    plat::AppOptions options;
    options.title = "Sheriff";
    if (auto exitCode = game::CommandLine::parse(argc, argv, options)) {
        return *exitCode;
    }
    plat::AppRunner runner(options);
    return runner.run([](plat::Engine& engine) { game::bootGame(engine); });
}
