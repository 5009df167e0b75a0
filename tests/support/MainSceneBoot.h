#pragma once

#include "data/LocName.h"
#include "support/Harness.h"

namespace game {
class MapMenu;
class PackageCell;
class PackageMenu;
} // namespace game

namespace test {

// Boots the game as `game` does (start screen, first-run scene, "MainScene") and steps until the
// part chooser shows and takes clicks; null when it never does. On a first start the player
// accepts the consent window with a click on its accept button. The player has played the
// tutorial and seen the intro before: their flags are stored unless a test stored its own.
// No test watches the boot: its waits (the loading bar, the timed pauses) pass in long frames.
game::PackageMenu* bootMainSceneToChooser(GameHarness& h, float maxSeconds = 15.0f);

// The chooser's visible cell of a part (0 part 1 ... 3 the next part), or null.
game::PackageCell* chooserCell(game::PackageMenu& chooser, int partIndex);

// Boots to the chooser, then opens part 1 from it as the player does, and steps until the map
// screen shows a map that takes clicks; null when it never does.
game::MapMenu* bootMainSceneToMap(GameHarness& h, float maxSeconds = 15.0f);

// The same for the part of that chooser cell, brought into view by swiping the carousel as the
// player does.
game::MapMenu* bootMainSceneToPartMap(GameHarness& h, int partIndex, float maxSeconds = 15.0f);

// Swipes the chooser's carousel a cell along until the part's cell shows; false when it never does.
bool bringChooserCellIntoView(GameHarness& h, game::PackageMenu& chooser, int partIndex);

// The chooser cell of the part whose map holds the location: the third part's locations lie on its
// own map, every other one is reached from part 1's.
int chooserPartOf(game::LocName location);

// Clicks the consent window's accept button, as the player does, when the window is up; false when
// no window is shown.
bool acceptConsentWindow(GameHarness& h);

} // namespace test
