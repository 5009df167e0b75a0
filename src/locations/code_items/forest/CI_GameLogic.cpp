/*
 * Keeps the board as a bit mask in an int, 25 bits for 25 cells. The constructor works out one
 * mask per plank and legal start cell; after that, testing a spot is an AND, placing an OR and
 * removing an AND with the inverse. Each plank also remembers its start cell, or -1 once it is
 * taken off the board.
 */
#include "locations/code_items/forest/CI_GameLogic.h"

namespace game {

namespace {
constexpr int kCells = CI_GameLogic::BOARD_SIZE * CI_GameLogic::BOARD_SIZE;

bool onBoard(int row, int column) {
    return row >= 0 && row < CI_GameLogic::BOARD_SIZE && column >= 0 && column < CI_GameLogic::BOARD_SIZE;
}
} // namespace

int CI_GameLogic::initialMask() {
    // Cells (1, 3), (3, 0) and (4, 4), from row x 5 + column.
    return (1 << 8) | (1 << 15) | (1 << 24);
}

CI_GameLogic::CI_GameLogic(const std::vector<std::vector<Cell>>& plankTiles)
    : initState(initialMask()), completedState((1 << kCells) - 1), curState(initialMask()) {
    for (std::size_t k = 0; k < plankTiles.size(); ++k) {
        CI_LogicPlank plank;
        plank.index = static_cast<int>(k);
        plank.tilesPos = plankTiles[k];
        for (int r = 0; r < BOARD_SIZE; ++r) {
            for (int q = 0; q < BOARD_SIZE; ++q) {
                // Starts that would push a tile over the edge get no entry in allPosOnBoard.
                if (areTilesOnBoard({r, q}, plank.tilesPos)) {
                    plank.allPosOnBoard[cellIndex({r, q})] = getPlankValueForPos({r, q}, plank.tilesPos);
                }
            }
        }
        planks.push_back(std::move(plank));
    }
}

bool CI_GameLogic::areTilesOnBoard(Cell start, const std::vector<Cell>& tiles) {
    for (const Cell& t : tiles) {
        if (!onBoard(start.first + t.first, start.second + t.second)) {
            return false;
        }
    }
    return true;
}

int CI_GameLogic::getPlankValueForPos(Cell start, const std::vector<Cell>& tiles) {
    int mask = 0;
    for (const Cell& t : tiles) {
        // Start (1, 2) with offsets (0, 0) and (0, 1) sets bits 7 and 8: 128 + 256 = 384.
        mask |= 1 << cellIndex({start.first + t.first, start.second + t.second});
    }
    return mask;
}

void CI_GameLogic::resetState() {
    for (CI_LogicPlank& p : planks) {
        p.plankPosIndexOnBoard = -1;
    }
    curState = initState;
}

CI_LogicPlank* CI_GameLogic::getPlank(int index) {
    return index >= 0 && static_cast<std::size_t>(index) < planks.size()
               ? &planks[static_cast<std::size_t>(index)]
               : nullptr;
}

const CI_LogicPlank* CI_GameLogic::plankAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < planks.size()
               ? &planks[static_cast<std::size_t>(index)]
               : nullptr;
}

bool CI_GameLogic::canPlacePlankOnBoard(Cell startPos, int plankIndex) const {
    const CI_LogicPlank* p = plankAt(plankIndex);
    // Checked before indexing: (0, 5) would otherwise turn into cell 5, which is (1, 0).
    if (!p || !onBoard(startPos.first, startPos.second)) {
        return false;
    }
    const int start = cellIndex(startPos);
    return p->canBePlacedOnPos(start) && (p->getBoardPos(start) & curState) == 0;
}

// Makes no overlap check of its own; call canPlacePlankOnBoard first, as an overlap would be lost
// in the OR.
void CI_GameLogic::placePlankOnBoard(Cell pos, int plankIndex) {
    CI_LogicPlank* p = getPlank(plankIndex);
    if (!p) {
        return;
    }
    curState |= p->getBoardPos(cellIndex(pos));
    p->plankPosIndexOnBoard = cellIndex(pos);
}

void CI_GameLogic::removePlankFromBoard(Cell pos, int plankIndex) {
    CI_LogicPlank* p = getPlank(plankIndex);
    if (!p) {
        return;
    }
    // pos must be the cell the plank was placed at, or bits of other planks may be cleared.
    curState &= ~p->getBoardPos(cellIndex(pos));
    p->plankPosIndexOnBoard = -1;
}

} // namespace game
