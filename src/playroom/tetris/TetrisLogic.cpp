/*
 * Keeps the rules of the board on two grids of equal size: the settled tiles and the marks of the
 * run search. A shape starts above the board, is moved after a test that it fits, and is copied
 * into the grid when it lands. The search then collects runs by colour, the removal closes the
 * gaps they leave, and the rest of the landed shape may fall. Search and removal find a tile's
 * cell through its Pos, so Pos must match the grid whenever they start.
 */
#include "playroom/tetris/TetrisLogic.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace game {

TetrisLogic::TetrisLogic(int w, int h) : _w(w), _h(h) {
    if (w <= 0 || h <= 0) {
        throw std::invalid_argument("a board needs at least one row and one column");
    }
    board.assign(static_cast<std::size_t>(h), std::vector<TetrisTileRef>(static_cast<std::size_t>(w)));
    markBoard.assign(static_cast<std::size_t>(h), std::vector<int>(static_cast<std::size_t>(w), MARK_NONE));
}

void TetrisLogic::StartNewShape(const TetrisShape& shape) {
    currentShape.emplace(shape);
    // Row -1 lies just above the board, and a width of 9 gives column 4.
    currentShape->SetPos({-1, _w / 2});
    currentShape->SetRotation(0);
    // Older tiles lose the flag, so DropShapeParts moves only what the newest shape leaves behind.
    for (auto& row : board) {
        for (auto& tile : row) {
            if (tile) {
                tile->isFromLastShape = false;
            }
        }
    }
}

TetrisTileRef TetrisLogic::GetTile(int i, int j) const {
    if (!IsTilePosInsideBoard({i, j})) {
        return nullptr;
    }
    return board[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

void TetrisLogic::SetTile(Pair pos, TetrisTileRef tile) {
    if (!IsTilePosInsideBoard(pos)) {
        throw std::out_of_range(fmt::format("cell {} is outside the board", pos.toString()));
    }
    // Pos is written along with the cell, because the run search starts from Pos.
    if (tile) {
        tile->SetPos(pos);
    }
    cell(pos.i, pos.j) = std::move(tile);
}

bool TetrisLogic::IsTilePosInsideBoard(Pair pos) const {
    return pos.i >= 0 && pos.i < _h && pos.j >= 0 && pos.j < _w;
}

bool TetrisLogic::IsTilePosInsideBoardBox(Pair pos) const {
    return pos.i < _h && pos.j >= 0 && pos.j < _w;
}

bool TetrisLogic::IsShapeFullyInBoardBox(const TetrisShape& shape) const {
    return std::all_of(shape.tiles().begin(), shape.tiles().end(), [&](const TetrisTile& t) {
        return IsTilePosInsideBoardBox(shape.GetTileBoardPos(t));
    });
}

bool TetrisLogic::IsShapeIntersectsWithBoardTiles(const TetrisShape& shape) const {
    return std::any_of(shape.tiles().begin(), shape.tiles().end(), [&](const TetrisTile& t) {
        const Pair p = shape.GetTileBoardPos(t);
        return IsTilePosInsideBoard(p) && GetTile(p.i, p.j) != nullptr;
    });
}

void TetrisLogic::ChangeShapePosition(TetrisShape& shape, Direction dir) {
    shape.SetPos(shape.pos() + stepOf(dir));
}

void TetrisLogic::MoveCurrentShape(Direction dir) {
    if (currentShape) {
        ChangeShapePosition(*currentShape, dir);
    }
}

Direction TetrisLogic::GetOppositeDirection(Direction dir) {
    switch (dir) {
    case Direction::up:
        return Direction::down;
    case Direction::down:
        return Direction::up;
    case Direction::left:
        return Direction::right;
    case Direction::right:
        break;
    }
    // Reached for right; the two directions of a pair must undo each other, since
    // CanMoveShapeByDirection steps back with this.
    return Direction::left;
}

bool TetrisLogic::CanMoveShapeByDirection(TetrisShape* shape, Direction dir) const {
    if (!shape) {
        return false;
    }
    // The caller's shape itself is shifted for the test, so it must be stepped back before
    // returning, whatever the result.
    ChangeShapePosition(*shape, dir);
    const bool fits = IsShapeFullyInBoardBox(*shape) && !IsShapeIntersectsWithBoardTiles(*shape);
    ChangeShapePosition(*shape, GetOppositeDirection(dir));
    return fits;
}

bool TetrisLogic::CanRotateShapeForward() {
    if (!currentShape) {
        return false;
    }
    currentShape->RotateShapeForward();
    const bool fits =
        IsShapeFullyInBoardBox(*currentShape) && !IsShapeIntersectsWithBoardTiles(*currentShape);
    // The wrap in SetRotation makes this an exact undo: with four states, 3 goes forward to 0 and
    // back to 3.
    currentShape->RotateShapeBackward();
    return fits;
}

void TetrisLogic::DropShapeDown() {
    if (!currentShape) {
        return;
    }
    // Goes down row by row until the floor or a settled tile refuses the next step.
    while (CanMoveShapeByDirection(CurrentShape(), Direction::down)) {
        MoveCurrentShape(Direction::down);
    }
    LandCurrentShape();
}

void TetrisLogic::LandCurrentShape() {
    if (!currentShape) {
        return;
    }
    ReflectShapeOnBoard(*currentShape);
    // From here CurrentShape() returns null, so a second landing does nothing until a new shape
    // starts.
    currentShape.reset();
}

void TetrisLogic::ReflectShapeOnBoard(const TetrisShape& shape) {
    for (const TetrisTile& t : shape.tiles()) {
        const Pair p = shape.GetTileBoardPos(t);
        if (!IsTilePosInsideBoard(p)) {
            continue;
        }
        // The board gets a tile of its own with its cell as Pos, since the shape's tiles hold
        // offsets from the anchor.
        auto tile = std::make_shared<TetrisTile>(p, t.Type());
        tile->isFromLastShape = true;
        cell(p.i, p.j) = std::move(tile);
    }
}

TetrisAreas TetrisLogic::FindAreasToDelete() {
    // Marks left from an earlier search would stop the walks too soon.
    for (auto& row : markBoard) {
        std::fill(row.begin(), row.end(), MARK_NONE);
    }
    TetrisAreas areas;
    for (int i = 0; i < _h; ++i) {
        for (int j = 0; j < _w; ++j) {
            const TetrisTileRef& tile = cell(i, j);
            if (tile && tile->Type() != TetrisTileType::none) {
                FindAreaToDelete(areas, tile);
            }
        }
    }
    return areas;
}

bool TetrisLogic::isCellTakenBy(int i, int j, TetrisTileType type, int stopMark) const {
    const TetrisTileRef tile = GetTile(i, j);
    // GetTile returns null outside the board, so the marks are read only for valid cells.
    return tile && tile->Type() == type && mark(i, j) != stopMark;
}

void TetrisLogic::walk(TetrisAreas::TileSet& run, Pair start, Pair step, TetrisTileType type, int markValue) {
    // Begins one step past the start tile, which is already in the run. For reds at columns 2, 3
    // and 4 of a row, the walk from 2 adds 3 and 4, making three.
    for (Pair p = start + step; isCellTakenBy(p.i, p.j, type, markValue); p = p + step) {
        markAt(p.i, p.j) = markValue;
        run.push_back(cell(p.i, p.j));
    }
}

void TetrisLogic::FindAreaToDelete(TetrisAreas& areas, const TetrisTileRef& tile) {
    const Pair start = tile->Pos();
    const TetrisTileType type = tile->Type();
    TetrisAreas::TileSet horizontal{tile};
    TetrisAreas::TileSet vertical{tile};
    // A tile that a walk of one direction already met still starts a walk of the other, so a row
    // whose tiles were all reached from above is searched too. The start tile stays unmarked.
    if (mark(start.i, start.j) != MARK_HORIZONTAL) {
        walk(horizontal, start, {0, 1}, type, MARK_HORIZONTAL);
        walk(horizontal, start, {0, -1}, type, MARK_HORIZONTAL);
    }
    if (mark(start.i, start.j) != MARK_VERTICAL) {
        walk(vertical, start, {1, 0}, type, MARK_VERTICAL);
        walk(vertical, start, {-1, 0}, type, MARK_VERTICAL);
    }
    const bool horizontalRun = static_cast<int>(horizontal.size()) >= MATCH_COUNT;
    const bool verticalRun = static_cast<int>(vertical.size()) >= MATCH_COUNT;
    if (!horizontalRun && !verticalRun) {
        return;
    }
    TetrisAreas::TileSet& set = areas.setFor(type);
    for (const TetrisAreas::TileSet* run : {&horizontal, &vertical}) {
        // Each run must qualify by itself: three across and two down from one tile add only the
        // three across.
        if (static_cast<int>(run->size()) >= MATCH_COUNT) {
            for (const TetrisTileRef& t : *run) {
                TetrisAreas::add(set, t);
            }
        }
    }
}

void TetrisLogic::RemoveAreas(const TetrisAreas& areas) {
    for (const auto& [type, set] : areas) {
        RemoveAreas(set);
        // Removing one colour can shift tiles of the others, so Pos is renewed before the next set
        // is looked up by it.
        ResetTilesPosition();
    }
}

void TetrisLogic::RemoveAreas(const TetrisAreas::TileSet& set) {
    if (set.empty()) {
        return;
    }
    std::vector<std::vector<bool>> removed(static_cast<std::size_t>(_h),
                                           std::vector<bool>(static_cast<std::size_t>(_w), false));
    // These bounds leave the column loop empty when nothing was removed.
    int minJ = _w;
    int maxJ = -1;
    for (const TetrisTileRef& tile : set) {
        const Pair p = tile->Pos();
        // Skips a tile whose cell no longer holds it, such as one listed twice.
        if (!IsTilePosInsideBoard(p) || cell(p.i, p.j) != tile) {
            continue;
        }
        cell(p.i, p.j).reset();
        removed[static_cast<std::size_t>(p.i)][static_cast<std::size_t>(p.j)] = true;
        minJ = std::min(minJ, p.j);
        maxJ = std::max(maxJ, p.j);
    }
    for (int j = minJ; j <= maxJ; ++j) {
        std::vector<TetrisTileRef> column(static_cast<std::size_t>(_h));
        int removedBelow = 0;
        // Bottom up: each kept cell, tile or gap, goes down by the removed cells under it.
        for (int i = _h - 1; i >= 0; --i) {
            if (removed[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]) {
                ++removedBelow;
                continue;
            }
            TetrisTileRef& c = cell(i, j);
            if (c) {
                // Tiles in the columns closed up here are not dropped again by DropShapeParts;
                // loose tiles outside minJ to maxJ keep the flag.
                c->isFromLastShape = false;
            }
            // With rows 11 and 13 of 14 removed, row 12 goes to 13, row 10 to 12, and rows 0 and 1
            // end empty.
            column[static_cast<std::size_t>(i + removedBelow)] = std::move(c);
        }
        for (int i = 0; i < _h; ++i) {
            cell(i, j) = std::move(column[static_cast<std::size_t>(i)]);
        }
    }
}

void TetrisLogic::ResetTilesPosition() {
    for (int i = 0; i < _h; ++i) {
        for (int j = 0; j < _w; ++j) {
            if (const TetrisTileRef& tile = cell(i, j)) {
                tile->SetPos({i, j});
            }
        }
    }
}

void TetrisLogic::DropShapeParts() {
    for (int j = 0; j < _w; ++j) {
        // Bottom up, so a lower loose tile clears the way first: tiles at rows 5 and 6 of an
        // otherwise empty column of 14 end at 12 and 13.
        for (int i = _h - 1; i >= 0; --i) {
            if (!cell(i, j) || !cell(i, j)->isFromLastShape) {
                continue;
            }
            plat::Log::line(fmt::format("r: {0} col: {1}", i, j));
            int r = i;
            while (r + 1 < _h && !cell(r + 1, j)) {
                cell(r + 1, j) = std::move(cell(r, j));
                ++r;
            }
        }
    }
    ResetTilesPosition();
}

} // namespace game
