#pragma once

namespace plat {
class Engine;
}

namespace game {

// Registers the game's scenes with the engine and loads the first one.
void bootGame(plat::Engine& engine);

} // namespace game
