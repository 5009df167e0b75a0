#pragma once

#include "support/Harness.h"

namespace game {
class MapMenu;
}

namespace test {

// Boots the game as `game` does (start screen, first-run scene, "MainScene") and steps until the
// map screen shows a map that takes clicks; null when it never does.
game::MapMenu* bootMainSceneToMap(GameHarness& h, int maxFrames = 900);

} // namespace test
