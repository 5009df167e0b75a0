#pragma once

#include "platform/render/Color.h"
#include "playroom/tetris/TetrisTileType.h"

namespace game {

// The look of one tile type.
struct TetrisItemData {
    TetrisTileType type = TetrisTileType::none;
    plat::Color color = plat::Color::white();
};

} // namespace game
