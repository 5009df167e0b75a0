#pragma once

#include "support/Harness.h"

namespace game {
class MapMenu;
}

namespace test {

// Boots the game as `game` does (start screen, first-run scene, "MainScene") and steps until the
// map screen shows a map that takes clicks; null when it never does. On a first start the player
// accepts the consent window with a click on its accept button.
game::MapMenu* bootMainSceneToMap(GameHarness& h, int maxFrames = 900);

// Clicks the consent window's accept button, as the player does, when the window is up; false when
// no window is shown.
bool acceptConsentWindow(GameHarness& h);

} // namespace test
