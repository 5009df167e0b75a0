#pragma once

namespace plat {
class Engine;
}

namespace game {

// The scene "CutScene": its camera, the door, the boy, the portal light, the town with the sheriff
// and the birds, the two text screens, the skip button and the black cover.
void buildCutScene(plat::Engine& engine);

} // namespace game
