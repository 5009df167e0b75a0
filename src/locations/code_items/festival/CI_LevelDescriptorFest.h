#pragma once

#include <string>
#include <vector>

namespace game {

// One level of the snake puzzle: a square board of walls (1) and free cells (0), the snakes as
// their cells from head to tail, and the snake that must come to lie on the target cells. A cell
// index is row x M + column, row 0 at the top. A level that cannot be played (a target of another
// length than its snake, a cell off the board, a board that is not square) is refused at
// construction with std::invalid_argument.
class CI_LevelDescriptorFest {
public:
    // A level as the layout writes it: the board's rows separated by blanks ('#' wall, '.' free,
    // a digit a snake's cell, free on the board), the snakes' cells separated by ';' and the
    // target cells.
    struct Text {
        std::string board;
        std::string snakes;
        int targetSnakeIndex = 0;
        std::string targetSnakePos;
    };

    CI_LevelDescriptorFest(std::vector<std::vector<int>> initialBoard,
                           std::vector<std::vector<int>> snakesInfo, int targetSnakeIndex,
                           std::vector<int> targetSnakePos);
    static CI_LevelDescriptorFest fromText(const Text& text);

    const std::vector<std::vector<int>>& initialBoard() const { return initialBoard_; }
    const std::vector<std::vector<int>>& snakesInfo() const { return snakesInfo_; }
    int targetSnakeIndex() const { return targetSnakeIndex_; }
    const std::vector<int>& targetSnakePos() const { return targetSnakePos_; }
    int M() const { return static_cast<int>(initialBoard_.size()); }
    int N() const { return initialBoard_.empty() ? 0 : static_cast<int>(initialBoard_.front().size()); }

private:
    std::vector<std::vector<int>> initialBoard_;
    std::vector<std::vector<int>> snakesInfo_;
    int targetSnakeIndex_ = 0;
    std::vector<int> targetSnakePos_;
};

} // namespace game
