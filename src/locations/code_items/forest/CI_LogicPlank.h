#pragma once

#include <map>
#include <utility>
#include <vector>

namespace game {

// One plank as the board logic sees it: its cells as (row, column) offsets from its pivot cell,
// and its mask for every start cell where the whole plank lies on the board.
class CI_LogicPlank {
public:
    int index = 0;
    std::vector<std::pair<int, int>> tilesPos;
    std::map<int, int> allPosOnBoard; // start cell index -> mask of the cells it covers
    int plankPosIndexOnBoard = -1;    // its start cell, -1 off the board

    // 0 for a start where the plank does not fit on the board.
    int getBoardPos(int startIndex) const;
    bool canBePlacedOnPos(int startIndex) const { return allPosOnBoard.count(startIndex) != 0; }
};

} // namespace game
