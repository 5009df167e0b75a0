#pragma once

#include <string_view>

namespace game {

// The colour of a tile; none stands for an empty cell in the view.
enum class TetrisTileType : int { none = 0, red = 1, blue = 2, green = 3, purple = 4 };

inline std::string_view toString(TetrisTileType type) {
    switch (type) {
    case TetrisTileType::red:
        return "red";
    case TetrisTileType::blue:
        return "blue";
    case TetrisTileType::green:
        return "green";
    case TetrisTileType::purple:
        return "purple";
    case TetrisTileType::none:
        break;
    }
    return "none";
}

} // namespace game
