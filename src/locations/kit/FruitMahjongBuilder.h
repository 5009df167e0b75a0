#pragma once

#include "data/LocName.h"

#include <string>
#include <vector>

namespace game {

class FruitMahjongControl;
class LocationBuilder;

// Lays out fruit matching in a location: every fruit named in groups is an object of the layout
// (picture, collider) under the controller's object, with a glow behind it; the layout's sounds
// "mahjongSelect", "mahjongDisappear" and "mahjongIncorrect" are the controller's clips. The host
// adds its controller (its own class or FruitMahjongControl) and wires OnMiniGameComplete.
class FruitMahjongBuilder {
public:
    using Groups = std::vector<std::vector<std::string>>;

    // The spread alone: no hint, skip or restart strip.
    static void build(LocationBuilder& b, FruitMahjongControl& control, const Groups& groups);
    // With the hint, skip and restart strip of the host location, at the layout's tunable
    // "mahjongOverlayPos" (local to the controller's object).
    static void buildWithOverlay(LocationBuilder& b, FruitMahjongControl& control, const Groups& groups,
                                 LocName host);
};

} // namespace game
