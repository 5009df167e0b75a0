#pragma once

namespace plat {
class Engine;
}

namespace game {

// The built scenes of the game. Each runs inside the scene manager's batch.
void buildStartScene(plat::Engine& engine);
void buildMainScene(plat::Engine& engine);

// "StartScene" and "MainScene" are built into the game; "CutScene" lives in the asset store.
void registerGameScenes(plat::Engine& engine);

} // namespace game
