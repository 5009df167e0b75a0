#pragma once

#include "data/Pair.h"

#include <string>
#include <vector>

namespace game {

class CI_LevelDescriptorFest;

// The occupancy of a snake board: a cell is taken by a wall or a snake's tile.
class CI_SnakeLogic {
public:
    int n = 0; // rows
    int m = 0; // columns
    std::vector<std::vector<bool>> board;

    explicit CI_SnakeLogic(const CI_LevelDescriptorFest& levelDescriptor);

    // The neighbour of cur in dir (row, column) lies on the board and is free.
    bool canMoveTo(Pair cur, Pair dir) const;
    void imprintOnPos(int i, int j);
    void clearPos(int i, int j);
    bool isTaken(int i, int j) const;
    // "1 " or "0 " per cell, each row ended by a line break.
    std::string toString() const;

private:
    bool onBoard(int i, int j) const { return i >= 0 && i < n && j >= 0 && j < m; }
};

} // namespace game
