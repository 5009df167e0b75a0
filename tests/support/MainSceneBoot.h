#pragma once

#include "support/Harness.h"

namespace game {
class MapMenu;
}

namespace test {

// Registers the game's scenes and data as start-up does, loads "MainScene" and steps until its
// map screen shows a map that takes clicks; null when it never does.
game::MapMenu* bootMainSceneToMap(GameHarness& h, int maxFrames = 900);

} // namespace test
