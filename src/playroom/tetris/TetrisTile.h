#pragma once

#include "data/Pair.h"
#include "playroom/tetris/TetrisTileType.h"

#include <string>

namespace game {

// One coloured tile: in a shape its offset from the anchor, on the board its cell.
class TetrisTile {
public:
    TetrisTile(Pair pos, TetrisTileType type) : type_(type), pos_(pos) {}
    // Takes colour and position; the new tile was not placed by the last shape.
    TetrisTile(const TetrisTile& other) : type_(other.type_), pos_(other.pos_) {}
    TetrisTile& operator=(const TetrisTile& other) {
        type_ = other.type_;
        pos_ = other.pos_;
        isFromLastShape = false;
        return *this;
    }

    TetrisTileType Type() const { return type_; }
    void SetType(TetrisTileType type) { type_ = type; }
    Pair Pos() const { return pos_; }
    void SetPos(Pair pos) { pos_ = pos; }
    std::string toString() const;

    bool isFromLastShape = false;

private:
    TetrisTileType type_;
    Pair pos_;
};

} // namespace game
