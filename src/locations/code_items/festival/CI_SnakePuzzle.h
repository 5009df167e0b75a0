#pragma once

#include "data/Pair.h"
#include "locations/code_items/festival/CI_LevelDescriptorFest.h"
#include "locations/code_items/festival/CI_SnakeLogic.h"
#include "locations/code_items/festival/SnakeTileType.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace game {

// The snakes of one board and how they move. A snake is dragged by one of its ends: each time the
// finger enters a new cell next to the one it was in (same row or same column), the dragged end
// steps one cell that way when that cell is on the board and free (the snake's own cells count as
// taken), and the tile at the far end jumps there. The level is solved when the target snake lies
// on its target cells, either way round.
class CI_SnakePuzzle {
public:
    // A tile keeps its id (its place in the snake at the start) while moves carry it from one end
    // of its snake to the other.
    struct Tile {
        int id = 0;
        int cell = 0;
    };
    struct Selected {
        int snake = 0;
        int tileId = 0;
    };
    static constexpr Pair NO_POS{-1, -1};

    explicit CI_SnakePuzzle(CI_LevelDescriptorFest level);

    const CI_LevelDescriptorFest& level() const { return level_; }
    const CI_SnakeLogic& logic() const { return logic_; }
    int snakeCount() const { return static_cast<int>(snakes_.size()); }
    // Head first.
    const std::vector<Tile>& snake(int s) const { return snakes_[static_cast<std::size_t>(s)]; }
    SnakeTileType typeOf(int s, int tileId) const;
    const std::optional<Selected>& selected() const { return selected_; }
    Pair prevPos() const { return prevPos_; }
    int size() const { return level_.M(); }

    // The cell (row, column) of a point over the board, truncated towards zero: a point just past
    // the top or left edge still reads as row or column 0.
    static Pair calculateBoardIndex(glm::vec2 p, glm::vec2 leftBottom, glm::vec2 rightTop, int size);
    // A step of one cell along a row or a column towards cur; (0, 0) for anything else.
    static Pair calculateDirection(Pair cur, Pair prev);

    // The press landed on this tile, or on none.
    void select(std::optional<Selected> tile);
    // The finger is over cell: true when the selected end stepped.
    bool drag(Pair cell);
    // The next drag starts afresh: its first cell is only recorded.
    void release();
    bool isLevelCompleted() const;
    // The target snake laid on its target cells; the other snakes leave the board.
    void skip();
    // Every snake back on its starting cells; the ends stay the ends.
    void restart();

private:
    Pair cellPair(int cell) const { return {cell / size(), cell % size()}; }
    void reflectSnakeOnBoard(int s, bool isImprinted);
    int positionOf(int s, int tileId) const;

    CI_LevelDescriptorFest level_;
    CI_SnakeLogic logic_;
    std::vector<std::vector<Tile>> snakes_;
    std::optional<Selected> selected_;
    Pair prevPos_ = NO_POS;
};

} // namespace game
