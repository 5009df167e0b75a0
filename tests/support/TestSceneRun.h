#pragma once

#include "support/Harness.h"

#include <string>

namespace game {
class CharacterNarrativeController;
class Location;
} // namespace game

namespace test {

// Boots the game as `game` does, opens a puzzle's test scene from the map and steps until the
// sheriff's opening line shows (not yet closed); the running location, or null when it never does.
game::Location* openTestScene(GameHarness& h, const std::string& name);

// Plays a location's end as the player sees it: closes the sheriff's closing line when one shows
// and steps until the location (the running instance) is gone and the map screen is back; false when it never
// is.
bool locationEndsToTheMap(Harness& h, game::CharacterNarrativeController& speech, game::Location& location);

} // namespace test
