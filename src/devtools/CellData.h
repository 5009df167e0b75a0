#pragma once

namespace game {

// One row of the developer scroll test: its number.
struct CellData {
    int number = 0;
};

} // namespace game
