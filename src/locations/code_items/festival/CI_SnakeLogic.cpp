/*
 * Keeps a grid of flags, true where a cell is taken. Construction fills in only the walls; the
 * snakes are added with imprintOnPos and lifted with clearPos. The grid doesn't record what took a
 * cell, so clearing a wall's cell would open it.
 */
#include "locations/code_items/festival/CI_SnakeLogic.h"

#include "locations/code_items/festival/CI_LevelDescriptorFest.h"

namespace game {

// n takes the length of a row and m the number of rows; they can serve as row and column limits
// because the descriptor accepts only square boards.
CI_SnakeLogic::CI_SnakeLogic(const CI_LevelDescriptorFest& levelDescriptor)
    : n(levelDescriptor.N()), m(levelDescriptor.M()) {
    for (const auto& row : levelDescriptor.initialBoard()) {
        std::vector<bool> cells;
        for (int v : row) {
            cells.push_back(v == 1);
        }
        board.push_back(std::move(cells));
    }
}

bool CI_SnakeLogic::canMoveTo(Pair cur, Pair dir) const {
    const Pair next = cur + dir;
    return onBoard(next.i, next.j) &&
           !board[static_cast<std::size_t>(next.i)][static_cast<std::size_t>(next.j)];
}

void CI_SnakeLogic::imprintOnPos(int i, int j) {
    if (onBoard(i, j)) {
        board[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = true;
    }
}

void CI_SnakeLogic::clearPos(int i, int j) {
    if (onBoard(i, j)) {
        board[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = false;
    }
}

// Off the board counts as taken, and testing that first keeps the lookup in range.
bool CI_SnakeLogic::isTaken(int i, int j) const {
    return !onBoard(i, j) || board[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

std::string CI_SnakeLogic::toString() const {
    std::string out;
    for (const auto& row : board) {
        for (bool taken : row) {
            out += taken ? "1 " : "0 ";
        }
        out += '\n';
    }
    return out;
}

} // namespace game
