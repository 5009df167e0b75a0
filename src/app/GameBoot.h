#pragma once

namespace plat {
class Engine;
}

namespace game {

// The run's exit code when the start or the main scene cannot be built from the game's data.
constexpr int kSceneNotBuiltExitCode = 2;

// Registers the game's scenes with the engine and loads the first one. A scene that cannot be
// built ends the run with kSceneNotBuiltExitCode when it is the start or the main scene; any other
// gives way to the main scene, with the error dialog over it.
void bootGame(plat::Engine& engine);

} // namespace game
