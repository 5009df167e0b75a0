#pragma once

#include <vector>

namespace game {

// The stone symbols' rules: a tile turns a quarter clockwise at a time through 0, -90, -180 and
// -270; a tile set at a positive angle comes to 0 on its first turn.
class SymbolTileRules {
public:
    static constexpr float STEP = 90.0f;

    struct Tile {
        float angle = 0.0f;
        float right = 0.0f;
    };

    // A quarter on, kept within [-360, 0] (above 0 is 0, and -360 is 0).
    static float next(float angle);
    static bool isRight(float angle, float right) { return angle == right; }
    // Every tile, in order, at its own angle.
    static bool allRight(const std::vector<Tile>& tiles);
};

} // namespace game
