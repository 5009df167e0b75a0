/*
 * Moves snakes over a board by dragging their ends. The tile lists in snakes_ hold the order and
 * cells, while logic_ holds the same cells as occupancy, so a change to a tile's cell is wrapped
 * in reflectSnakeOnBoard calls or follows a fresh logic_. A gesture runs select, then drag for the
 * cells the finger enters, then release; isLevelCompleted compares the tiles with the target.
 */
#include "locations/code_items/festival/CI_SnakePuzzle.h"

#include <cmath>

namespace game {

// logic_ is built from level_, not from the parameter, which has been moved from by then. This
// needs level_ declared before logic_.
CI_SnakePuzzle::CI_SnakePuzzle(CI_LevelDescriptorFest level) : level_(std::move(level)), logic_(level_) {
    const auto& info = level_.snakesInfo();
    for (const auto& cells : info) {
        std::vector<Tile> tiles;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            tiles.push_back({static_cast<int>(k), cells[k]});
        }
        snakes_.push_back(std::move(tiles));
    }
    for (int s = 0; s < snakeCount(); ++s) {
        reflectSnakeOnBoard(s, true);
    }
}

// On a 5 x 5 board from (0, 0) to (10, 10), the point (3, 4) gives column trunc(1.5) = 1 and row
// trunc(-6 * 5 / -10) = 3. Nothing is clamped, so a point far outside gives an index off the
// board.
Pair CI_SnakePuzzle::calculateBoardIndex(glm::vec2 p, glm::vec2 leftBottom, glm::vec2 rightTop, int size) {
    const float width = rightTop.x - leftBottom.x;
    const float height = leftBottom.y - rightTop.y; // rows grow downwards
    if (width == 0.0f || height == 0.0f) {
        return NO_POS;
    }
    const float column = std::trunc((p.x - leftBottom.x) * static_cast<float>(size) / width);
    const float row = std::trunc((p.y - rightTop.y) * static_cast<float>(size) / height);
    return {static_cast<int>(row), static_cast<int>(column)};
}

// Distance is ignored: a finger that jumps three columns still yields a single step. A diagonal
// change gives no step.
Pair CI_SnakePuzzle::calculateDirection(Pair cur, Pair prev) {
    if (cur.i == prev.i && cur.j != prev.j) {
        return {0, cur.j > prev.j ? 1 : -1};
    }
    if (cur.j == prev.j && cur.i != prev.i) {
        return {cur.i > prev.i ? 1 : -1, 0};
    }
    return {0, 0};
}

int CI_SnakePuzzle::positionOf(int s, int tileId) const {
    const auto& tiles = snake(s);
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        if (tiles[k].id == tileId) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// The tail is tested first, so a one-tile snake is a TAIL and can still be dragged. An unknown id
// has position -1 and comes out as MID.
SnakeTileType CI_SnakePuzzle::typeOf(int s, int tileId) const {
    const int k = positionOf(s, tileId);
    const int last = static_cast<int>(snake(s).size()) - 1;
    if (k == last) {
        return SnakeTileType::TAIL;
    }
    return k == 0 ? SnakeTileType::HEAD : SnakeTileType::MID;
}

void CI_SnakePuzzle::select(std::optional<Selected> tile) {
    if (tile &&
        (tile->snake < 0 || tile->snake >= snakeCount() || positionOf(tile->snake, tile->tileId) < 0)) {
        tile.reset();
    }
    selected_ = tile;
}

bool CI_SnakePuzzle::drag(Pair cell) {
    if (!selected_ || typeOf(selected_->snake, selected_->tileId) == SnakeTileType::MID) {
        return false;
    }
    if (cell == prevPos_) {
        return false;
    }
    const Pair dir = calculateDirection(cell, prevPos_);
    // Recorded before the move is tested, so after a diagonal or blocked step the next direction
    // is measured from the finger's latest cell. After release, prevPos_ is (-1, -1), which shares
    // no row or column with a cell on the board, so the first one only lands here.
    prevPos_ = cell;
    if (dir == Pair{0, 0}) {
        return false;
    }
    const int s = selected_->snake;
    auto& tiles = snakes_[static_cast<std::size_t>(s)];
    const bool atHead = positionOf(s, selected_->tileId) == 0;
    const Pair from = cellPair(atHead ? tiles.front().cell : tiles.back().cell);
    // Tested while the snake is still imprinted, which is what makes its own cells block it, the
    // far end's included.
    if (!logic_.canMoveTo(from, dir)) {
        return false;
    }
    const Pair to = from + dir;
    // Must precede the change to the tiles, since it clears the cells they hold now; later, the
    // vacated cell would stay taken.
    reflectSnakeOnBoard(s, false);
    // On a 5 x 5 board, tiles 0, 1, 2 on cells 6, 7, 8 dragged up by the head become tiles 2, 0, 1
    // on cells 1, 6, 7. Tile 2 is now the head, so the selection moves to it and the drag goes on
    // from the same end.
    if (atHead) {
        Tile moved = tiles.back();
        tiles.pop_back();
        moved.cell = to.i * size() + to.j;
        tiles.insert(tiles.begin(), moved);
        selected_->tileId = moved.id;
    } else {
        Tile moved = tiles.front();
        tiles.erase(tiles.begin());
        moved.cell = to.i * size() + to.j;
        tiles.push_back(moved);
        selected_->tileId = moved.id;
    }
    reflectSnakeOnBoard(s, true);
    return true;
}

void CI_SnakePuzzle::release() {
    if (selected_ && typeOf(selected_->snake, selected_->tileId) != SnakeTileType::MID) {
        prevPos_ = NO_POS;
    }
}

// Both directions count because a snake can arrive either end first: for target 1 2 3, a snake on
// 3 2 1 is solved too.
bool CI_SnakePuzzle::isLevelCompleted() const {
    const auto& tiles = snake(level_.targetSnakeIndex());
    const auto& target = level_.targetSnakePos();
    bool forward = true;
    bool reversed = true;
    const std::size_t n = tiles.size();
    for (std::size_t k = 0; k < n; ++k) {
        forward = forward && tiles[k].cell == target[k];
        reversed = reversed && tiles[k].cell == target[n - 1 - k];
    }
    return forward || reversed;
}

// All snakes are lifted before any cell changes. The others keep their cells in snakes_, though
// logic_ shows those cells as free from here on.
void CI_SnakePuzzle::skip() {
    for (int s = 0; s < snakeCount(); ++s) {
        reflectSnakeOnBoard(s, false);
    }
    const int t = level_.targetSnakeIndex();
    auto& tiles = snakes_[static_cast<std::size_t>(t)];
    const auto& target = level_.targetSnakePos();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        tiles[k].cell = target[k];
    }
    reflectSnakeOnBoard(t, true);
    selected_.reset();
    prevPos_ = NO_POS;
}

// A new logic_ holds just the walls, so this also works after skip. Cells are dealt by place, not
// by tile id: the tile now at the head gets the head's starting cell, and a selected end remains
// that end.
void CI_SnakePuzzle::restart() {
    logic_ = CI_SnakeLogic(level_);
    const auto& info = level_.snakesInfo();
    for (std::size_t s = 0; s < snakes_.size(); ++s) {
        for (std::size_t k = 0; k < snakes_[s].size(); ++k) {
            snakes_[s][k].cell = info[s][k];
        }
        reflectSnakeOnBoard(static_cast<int>(s), true);
    }
    prevPos_ = NO_POS;
}

void CI_SnakePuzzle::reflectSnakeOnBoard(int s, bool isImprinted) {
    for (const Tile& t : snake(s)) {
        const Pair p = cellPair(t.cell);
        if (isImprinted) {
            logic_.imprintOnPos(p.i, p.j);
        } else {
            logic_.clearPos(p.i, p.j);
        }
    }
}

} // namespace game
