#pragma once

#include "data/LocName.h"
#include "support/Harness.h"

namespace game {
class Location;
class MapMenu;
} // namespace game

namespace test {

// Registers the game's scenes and data as start-up does, loads "MainScene" and steps until its
// map screen shows a map that takes clicks; null when it never does.
game::MapMenu* bootMainSceneToMap(GameHarness& h, int maxFrames = 900);

// Clicks the location's icon on the open map, as the player does, and steps until the location
// runs (built, started and shown); null when it has no icon or never starts.
game::Location* openLocationFromMap(GameHarness& h, game::MapMenu& menu, game::LocName name,
                                    int maxFrames = 900);

struct OpenedLocation {
    game::MapMenu* menu = nullptr;
    game::Location* location = nullptr; // null when it never ran
};
// The booted game with the location catalogue and the police room done, so the Backyard is open
// on the default map, and the Backyard clicked there and running.
OpenedLocation bootMainSceneIntoBackyard(GameHarness& h);

} // namespace test
