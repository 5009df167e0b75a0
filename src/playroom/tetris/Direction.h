/*
 * Turns a direction into a board step, with rows growing downward, so up is -1.
 */
#pragma once

#include "data/Pair.h"

namespace game {

enum class Direction : int { up = 0, down = 1, left = 2, right = 3 };

inline Pair stepOf(Direction dir) {
    switch (dir) {
    case Direction::up:
        return {-1, 0};
    case Direction::down:
        return {1, 0};
    case Direction::left:
        return {0, -1};
    case Direction::right:
        break;
    }
    // Right leaves the switch to return here, which also gives every path a value.
    return {0, 1};
}

} // namespace game
