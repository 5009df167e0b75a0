/*
 * Steps a tile's angle down a quarter and wraps it: -270 reaches -360 and becomes 0, while 180
 * clamps to 0.
 */
#include "locations/part3/stone_house/SymbolTileRules.h"

#include <algorithm>

namespace game {

float SymbolTileRules::next(float angle) {
    float a = std::clamp(angle - STEP, -360.0f, 0.0f);
    if (a == -360.0f) {
        a = 0.0f;
    }
    return a;
}

bool SymbolTileRules::allRight(const std::vector<Tile>& tiles) {
    return std::all_of(tiles.begin(), tiles.end(), [](const Tile& t) { return isRight(t.angle, t.right); });
}

} // namespace game
