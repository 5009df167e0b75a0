#pragma once

#include "data/Pair.h"
#include "playroom/tetris/TetrisTile.h"

#include <vector>

namespace plat {
class Random;
}

namespace game {

// A falling shape: its rotation states (tile k of every state is the same physical tile, so the
// same colour), the state in use and its anchor cell on the board. Copies own their tiles.
class TetrisShape {
public:
    using State = std::vector<TetrisTile>;

    TetrisShape(std::vector<State> allStates, Pair pos);

    const std::vector<State>& allShapeStates() const { return allShapeStates_; }
    int rotationIndex() const { return rotationIndex_; }
    const State& tiles() const { return allShapeStates_[static_cast<std::size_t>(rotationIndex_)]; }
    Pair pos() const { return pos_; }

    // Wraps: below 0 to the last state, past the last to 0.
    void SetRotation(int r);
    void RotateShapeForward() { SetRotation(rotationIndex_ + 1); }
    void RotateShapeBackward() { SetRotation(rotationIndex_ - 1); }
    void SetPos(Pair pos) { pos_ = pos; }
    Pair GetTileBoardPos(const TetrisTile& tile) const { return pos_ + tile.Pos(); }

    // New colours: each tile a uniform draw among the four, redrawn while that colour is used
    // twice already, so a shape never holds three of one colour.
    void RandomizeTiles(plat::Random& random);

private:
    std::vector<State> allShapeStates_;
    int rotationIndex_ = 0;
    Pair pos_;
};

} // namespace game
