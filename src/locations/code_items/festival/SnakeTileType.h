#pragma once

namespace game {

// Where a tile sits in its snake: only the two ends can be dragged.
enum class SnakeTileType { HEAD = 0, TAIL = 1, MID = 2 };

} // namespace game
