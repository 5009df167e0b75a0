#pragma once

#include "playroom/tetris/Direction.h"
#include "playroom/tetris/TetrisAreas.h"
#include "playroom/tetris/TetrisShape.h"

#include <optional>
#include <vector>

namespace game {

// One game's board of colour Tetris, without scene, time or drawing: the falling shape, its moves,
// its landing, the search for runs of three or more tiles of one colour in a row or a column, their
// removal and the fall of the landed shape's loose tiles. Rows count from 0 at the top.
class TetrisLogic {
public:
    static constexpr int MATCH_COUNT = 3;
    // markBoard values of the run search.
    static constexpr int MARK_NONE = 0;
    static constexpr int MARK_HORIZONTAL = 1;
    static constexpr int MARK_VERTICAL = 2;

    TetrisLogic(int w, int h);

    int width() const { return _w; }
    int height() const { return _h; }
    TetrisShape* CurrentShape() { return currentShape ? &*currentShape : nullptr; }
    const TetrisShape* CurrentShape() const { return currentShape ? &*currentShape : nullptr; }
    int mark(int i, int j) const {
        return markBoard[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }

    // A copy of the template becomes the falling shape, at row -1 in the middle column, rotation 0.
    void StartNewShape(const TetrisShape& shape);
    // The tile at the cell, or null (also outside the board).
    TetrisTileRef GetTile(int i, int j) const;
    // Puts a tile on the board at its Pos (a test and set-up hook); null empties the cell.
    void SetTile(Pair cell, TetrisTileRef tile);

    bool IsTilePosInsideBoard(Pair pos) const;
    // Open at the top: a shape may stick out above row 0.
    bool IsTilePosInsideBoardBox(Pair pos) const;
    bool IsShapeFullyInBoardBox(const TetrisShape& shape) const;
    bool IsShapeIntersectsWithBoardTiles(const TetrisShape& shape) const;

    static void ChangeShapePosition(TetrisShape& shape, Direction dir);
    void MoveCurrentShape(Direction dir);
    static Direction GetOppositeDirection(Direction dir);
    // Tried and undone, so a refused move leaves the shape as it was.
    bool CanMoveShapeByDirection(TetrisShape* shape, Direction dir) const;
    bool CanRotateShapeForward();

    void DropShapeDown();
    void LandCurrentShape();
    // Tiles above row 0 are lost.
    void ReflectShapeOnBoard(const TetrisShape& shape);

    TetrisAreas FindAreasToDelete();
    void FindAreaToDelete(TetrisAreas& areas, const TetrisTileRef& tile);
    void RemoveAreas(const TetrisAreas& areas);
    void RemoveAreas(const TetrisAreas::TileSet& set);
    void ResetTilesPosition();
    void DropShapeParts();

private:
    bool isCellTakenBy(int i, int j, TetrisTileType type, int stopMark) const;
    TetrisTileRef& cell(int i, int j) {
        return board[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }
    int& markAt(int i, int j) { return markBoard[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]; }
    // Walks from the start by step while the tiles match, marking each and adding it to the run.
    void walk(TetrisAreas::TileSet& run, Pair start, Pair step, TetrisTileType type, int markValue);

    int _w;
    int _h;
    std::vector<std::vector<TetrisTileRef>> board;
    std::optional<TetrisShape> currentShape;
    std::vector<std::vector<int>> markBoard;
};

} // namespace game
