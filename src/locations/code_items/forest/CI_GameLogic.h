#pragma once

#include "locations/code_items/forest/CI_LogicPlank.h"

#include <utility>
#include <vector>

namespace game {

// The plank-fill board: 5 x 5 cells as bits of a mask (cell = row x 5 + column), three of them
// taken from the start, and the planks placed on it.
class CI_GameLogic {
public:
    static constexpr int BOARD_SIZE = 5;
    using Cell = std::pair<int, int>; // row, column

    int initState = 0;
    int completedState = 0;
    int curState = 0;
    std::vector<CI_LogicPlank> planks;

    // One list of (row, column) offsets per plank, in plank order.
    explicit CI_GameLogic(const std::vector<std::vector<Cell>>& plankTiles);

    static int initialMask();
    static int cellIndex(Cell c) { return c.first * BOARD_SIZE + c.second; }

    void resetState();
    CI_LogicPlank* getPlank(int index);
    bool canPlacePlankOnBoard(Cell startPos, int plankIndex) const;
    void placePlankOnBoard(Cell pos, int plankIndex);
    void removePlankFromBoard(Cell pos, int plankIndex);
    bool isGameOver() const { return curState == completedState; }

    static bool areTilesOnBoard(Cell start, const std::vector<Cell>& tiles);
    static int getPlankValueForPos(Cell start, const std::vector<Cell>& tiles);

private:
    const CI_LogicPlank* plankAt(int index) const;
};

} // namespace game
