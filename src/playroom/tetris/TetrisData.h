#pragma once

#include "playroom/tetris/TetrisItemData.h"

#include <vector>

namespace game {

// The game's tunables: the time between two falling steps, normally and while the down button is
// held, and the colour of each tile type (none is an empty cell).
struct TetrisData {
    float shapeMoveTime = 1.0f;
    float shapeFastMoveTime = 1.0f;
    std::vector<TetrisItemData> itemsData;

    // The first entry of that type, or null.
    const TetrisItemData* GetTetrisItemDataByType(TetrisTileType type) const {
        for (const TetrisItemData& d : itemsData) {
            if (d.type == type) {
                return &d;
            }
        }
        return nullptr;
    }
};

} // namespace game
