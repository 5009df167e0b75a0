#pragma once

#include "data/LocName.h"

#include <string>

namespace game {

class ItemJoyStick;
class LocationBuilder;
class MiniGame;
class MiniPlayer;

struct TvJumpParts {
    MiniGame& game;
    MiniPlayer& figure;
    ItemJoyStick& joyStick;
};

// The TV jump game drawn inside its screen object (which it masks): "MiniGame" with its "Floor"
// (the "Ground", "Block1" to "Block4" and the "Finish" with its "FinishFlag"), "Ceiling", "Figure"
// and "RedScreen"; the overlay strip under the screen at the tunable "overlayPos"; under the root
// the "JoyStick" and its "OutsideClicker", whose click puts the joystick down. Tunables: speed,
// startPos, endPos, force, gravityScale, playLocPosition, playRotationZ, originRotationZ,
// playScale, redAnimSeconds. The game and its overlay start hidden.
struct TvJumpBuilder {
    static TvJumpParts build(LocationBuilder& b, const std::string& screen, LocName host);
    // Draws the game at `scale` of the size it was tuned for; its physics shrinks with it, so it
    // plays the same.
    static void fitTo(LocationBuilder& b, TvJumpParts& parts, float scale);
};

} // namespace game
