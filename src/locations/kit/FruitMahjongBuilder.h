#pragma once

#include "data/LocName.h"

#include <string>
#include <vector>

namespace game {

class FruitMahjongControl;
class LocationBuilder;

// Lays out fruit matching in a location: every fruit named in groups is an object of the layout
// (picture, collider) under the controller's object, with a glow behind it; the layout's sounds
// "mahjongSelect", "mahjongDisappear" and "mahjongIncorrect" are the controller's clips, and its
// hint, skip and restart strip stands at the tunable "mahjongOverlayPos" (local to the controller's
// object). The host adds its controller (its own class or FruitMahjongControl) and wires
// OnMiniGameComplete.
class FruitMahjongBuilder {
public:
    static void build(LocationBuilder& b, FruitMahjongControl& control,
                      const std::vector<std::vector<std::string>>& groups, LocName host);
};

} // namespace game
