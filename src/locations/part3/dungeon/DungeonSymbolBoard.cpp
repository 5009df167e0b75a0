/*
 * Holds the symbol puzzle as a grid of integers and applies swipes to it: movePlate shifts the
 * middle row with what lies on it, while moveSymbol locates a symbol and hands it to fall or rise.
 * Symbols are added to and subtracted from cells rather than written over them, so a plate cell
 * keeps its 40 as symbols come and go.
 */
#include "locations/part3/dungeon/DungeonSymbolBoard.h"

#include "platform/log/Log.h"

#include <fmt/format.h>

namespace game {

DungeonSymbolBoard::DungeonSymbolBoard() : DungeonSymbolBoard(initialBoard(), targetRow()) {}

DungeonSymbolBoard::DungeonSymbolBoard(const Board& initial, const Row& target)
    : _board(initial), _target(target) {}

DungeonSymbolBoard::Board DungeonSymbolBoard::initialBoard() {
    return {{{1, 4, 0, 3, 2}, {0, PLATE, PLATE, PLATE, 0}, {0, 0, 0, 0, 0}}};
}

DungeonSymbolBoard::Row DungeonSymbolBoard::targetRow() {
    return {2, 4, 0, 1, 3};
}

DungeonSymbolBoard::Place DungeonSymbolBoard::placeOf(int symbol) const {
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLS; ++c) {
            // The % 10 lets a plate cell of 44 match symbol 4, and symbol > 0 keeps 0 from
            // matching the first free cell.
            if (symbol > 0 && _board[r][c] % 10 == symbol) {
                return {c, r};
            }
        }
    }
    return {};
}

DungeonSymbolBoard::PlateMove DungeonSymbolBoard::movePlate(SwipeDirection dir) {
    PlateMove move;
    const Row& plate = _board[PLATE_ROW];
    const bool right = dir == SwipeDirection::right;
    if (!right && dir != SwipeDirection::left) {
        return move; // up or down: the plate only shudders
    }
    // Refusing here also keeps c + move.offset within the row below, as no plate cell is then at
    // the edge it moves towards.
    if ((right && plate[COLS - 1] >= PLATE) || (!right && plate[0] >= PLATE)) {
        move.refused = true;
        return move;
    }
    move.offset = right ? 1 : -1;
    // Built apart from the old row, which plate still refers to; starting at 0 frees the column
    // the plate leaves. {0, 40, 44, 40, 0} swiped right becomes {0, 0, 40, 44, 40} with carried =
    // {4}.
    Row next{};
    for (int i = 0; i < COLS; ++i) {
        const int c = right ? COLS - 1 - i : i;
        if (plate[c] < PLATE) {
            continue;
        }
        next[c + move.offset] = plate[c];
        if (const int carried = plate[c] % 10; carried != 0) {
            if (right) {
                plat::Log::line(fmt::format("Symbol bug__ symbolIndex {}", carried));
                plat::Log::line("Symbol bug__ symbolFound ");
            }
            move.carried.push_back(carried);
        }
    }
    _board[PLATE_ROW] = next;
    return move;
}

DungeonSymbolBoard::SymbolMove DungeonSymbolBoard::moveSymbol(int symbol, SwipeDirection dir) {
    const Place from = placeOf(symbol);
    if (from.x < 0) {
        return {};
    }
    if (dir == SwipeDirection::down) {
        return fall(symbol, from);
    }
    if (dir == SwipeDirection::up) {
        return rise(symbol, from);
    }
    return {};
}

// On the initial board, symbol 1 in column 0 passes the plate-less middle cell and reaches the
// bottom with moves = 2, while symbol 4 in column 1 stops on the plate with moves = 1 and turns 40
// into 44. A blocked fall gives moves = 0 but does not count as refused.
DungeonSymbolBoard::SymbolMove DungeonSymbolBoard::fall(int symbol, Place from) {
    if (from.y != TOP) {
        return {}; // on the plate or already at the bottom
    }
    int moves = 0;
    for (int r = from.y;;) {
        const int next = r + 1;
        if (next == ROWS) {
            break;
        }
        plat::Log::line(fmt::format("Aa x{} {}", from.x, next));
        if (!isFree(_board[next][from.x])) {
            if (moves == 1) {
                moves = 0; // a symbol cannot hang in a plate-less middle cell
            }
            break;
        }
        r = next;
        ++moves;
        if (_board[r][from.x] == PLATE) {
            break; // landed on an empty plate cell
        }
    }
    plat::Log::line(fmt::format("MoveIndex {}", moves));
    // A blocked symbol stays in its slot as it was: taking it out and putting it back leaves the
    // slot holding the symbol once.
    _board[from.y][from.x] -= symbol;
    const Place to{from.x, from.y + moves};
    _board[to.y][to.x] += symbol;
    return {false, moves, to};
}

DungeonSymbolBoard::SymbolMove DungeonSymbolBoard::rise(int symbol, Place from) {
    // An empty plate cell directly above stops a symbol from rising, and the top slot must be free
    // because adding to an occupied one would mix two indices.
    if (from.y == TOP || _board[from.y - 1][from.x] == PLATE || !isFree(_board[TOP][from.x])) {
        return {};
    }
    _board[from.y][from.x] -= symbol;
    _board[TOP][from.x] += symbol;
    return {false, -1, {from.x, TOP}};
}

std::vector<std::string> DungeonSymbolBoard::rows() const {
    std::vector<std::string> lines;
    for (const Row& row : _board) {
        std::string line;
        for (int v : row) {
            line += fmt::format("{}\t", v);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace game
