/*
 * Turns a level's text into number lists and refuses levels the puzzle could not index. fromText
 * parses the board, snakes and target, then hands them to the constructor, where the rules on
 * shape and range are checked. Levels built directly from vectors therefore pass the same checks.
 * Errors from either stage are thrown as std::invalid_argument.
 */
#include "locations/code_items/festival/CI_LevelDescriptorFest.h"

#include <cctype>
#include <fmt/format.h>
#include <sstream>
#include <stdexcept>

namespace game {

namespace {

// Extraction stops at the end of the text or at something that is no number, and eof tells the two
// apart: "12 13 x" stops at the x and throws. Blank text gives an empty list.
std::vector<int> numbersOf(const std::string& text, const char* what) {
    std::vector<int> out;
    std::stringstream all(text);
    int v = 0;
    while (all >> v) {
        out.push_back(v);
    }
    if (!all.eof()) {
        throw std::invalid_argument(fmt::format("The {} '{}' is not a list of cells", what, text));
    }
    return out;
}

// With size 5 the cells run from 0 to 24, so 25 is off the board.
bool onBoard(int cell, int size) {
    return cell >= 0 && cell < size * size;
}

} // namespace

CI_LevelDescriptorFest::CI_LevelDescriptorFest(std::vector<std::vector<int>> initialBoard,
                                               std::vector<std::vector<int>> snakesInfo, int targetSnakeIndex,
                                               std::vector<int> targetSnakePos)
    : initialBoard_(std::move(initialBoard)), snakesInfo_(std::move(snakesInfo)),
      targetSnakeIndex_(targetSnakeIndex), targetSnakePos_(std::move(targetSnakePos)) {
    // Must come first, since the next check uses the index on snakesInfo_.
    if (targetSnakeIndex_ < 0 || targetSnakeIndex_ >= static_cast<int>(snakesInfo_.size())) {
        throw std::invalid_argument(fmt::format("The 'targetSnakeIndex' {} is not one of the {} snakes",
                                                targetSnakeIndex_, snakesInfo_.size()));
    }
    // CI_SnakePuzzle walks the snake's tiles and the target with one index, so equal lengths keep
    // that index in range.
    if (snakesInfo_[static_cast<std::size_t>(targetSnakeIndex_)].size() != targetSnakePos_.size()) {
        throw std::invalid_argument(
            "The length  of 'targetSnakePos' must be the same as the 'targetSnakeIndex'-th snake");
    }
    // The moves mix rows and columns where they are equal: only square boards play.
    const int size = M();
    // An empty board gets through this loop with size 0, but is refused below: there must be a
    // snake, no snake may be empty, and no cell fits a board of size 0.
    for (const auto& row : initialBoard_) {
        if (static_cast<int>(row.size()) != size) {
            throw std::invalid_argument(
                fmt::format("The board must be square, {} rows of {} cells", size, size));
        }
    }
    for (const auto& snake : snakesInfo_) {
        if (snake.empty()) {
            throw std::invalid_argument("A snake must have at least one cell");
        }
        for (int cell : snake) {
            if (!onBoard(cell, size)) {
                throw std::invalid_argument(fmt::format("The snake cell {} is off the board", cell));
            }
        }
    }
    for (int cell : targetSnakePos_) {
        if (!onBoard(cell, size)) {
            throw std::invalid_argument(fmt::format("The target cell {} is off the board", cell));
        }
    }
}

CI_LevelDescriptorFest CI_LevelDescriptorFest::fromText(const Text& text) {
    std::vector<std::vector<int>> board;
    std::stringstream rows(text.board);
    std::string row;
    while (rows >> row) {
        std::vector<int> cells;
        for (char c : row) {
            // The cast matters because isdigit is undefined for negative char values.
            if (c != '#' && c != '.' && !std::isdigit(static_cast<unsigned char>(c))) {
                throw std::invalid_argument(fmt::format("The board row '{}' has a cell '{}'", row, c));
            }
            // A digit only helps whoever reads the layout; the snakes' cells come from
            // text.snakes. The row "#.1" becomes 1, 0, 0.
            cells.push_back(c == '#' ? 1 : 0);
        }
        board.push_back(std::move(cells));
    }
    std::vector<std::vector<int>> snakes;
    std::stringstream all(text.snakes);
    std::string snake;
    // "0 1;5 6" gives two snakes. A ';' at the very end adds none, but ";;" yields an empty snake,
    // which the constructor refuses.
    while (std::getline(all, snake, ';')) {
        snakes.push_back(numbersOf(snake, "snake"));
    }
    return CI_LevelDescriptorFest(std::move(board), std::move(snakes), text.targetSnakeIndex,
                                  numbersOf(text.targetSnakePos, "target"));
}

} // namespace game
