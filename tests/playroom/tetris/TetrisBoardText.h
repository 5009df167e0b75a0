/*
 * Turns rows of text into a Tetris board and back, so tests can write boards as pictures and
 * compare them whole. The two directions mirror each other: letter case carries the last-shape
 * mark both ways, so a lost or kept mark shows up as a text difference.
 */
#pragma once

#include "playroom/tetris/TetrisLogic.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace test {

// Boards written as rows, top first: '.' an empty cell, R B G P a red, blue, green or purple tile,
// lower case for a tile the last shape placed.
inline game::TetrisTileType tileTypeOf(char c) {
    // The cast matters because toupper is undefined for negative char values.
    switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'R':
        return game::TetrisTileType::red;
    case 'B':
        return game::TetrisTileType::blue;
    case 'G':
        return game::TetrisTileType::green;
    case 'P':
        return game::TetrisTileType::purple;
    default:
        throw std::invalid_argument(std::string("no tile is written '") + c + "'");
    }
}

// The tile type's numeric value is the index, so the letters must stay in the enum's order; '?'
// stands at index 0 for a tile without a colour.
inline char letterOf(const game::TetrisTile& tile) {
    const char letters[] = {'?', 'R', 'B', 'G', 'P'};
    const char c = letters[static_cast<int>(tile.Type())];
    return tile.isFromLastShape ? static_cast<char>(std::tolower(c)) : c;
}

// Needs at least one row, and no row shorter than the first, which sets the width. The constructor
// takes width before height, while positions are row before column.
inline game::TetrisLogic boardOf(const std::vector<std::string>& rows) {
    game::TetrisLogic logic(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int i = 0; i < logic.height(); ++i) {
        for (int j = 0; j < logic.width(); ++j) {
            const char c = rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            if (c == '.') {
                continue;
            }
            auto tile = std::make_shared<game::TetrisTile>(game::Pair{i, j}, tileTypeOf(c));
            tile->isFromLastShape = std::islower(static_cast<unsigned char>(c)) != 0;
            logic.SetTile({i, j}, tile);
        }
    }
    return logic;
}

inline std::vector<std::string> textOf(const game::TetrisLogic& logic) {
    std::vector<std::string> rows;
    for (int i = 0; i < logic.height(); ++i) {
        std::string row;
        for (int j = 0; j < logic.width(); ++j) {
            const auto tile = logic.GetTile(i, j);
            row += tile ? letterOf(*tile) : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace test
