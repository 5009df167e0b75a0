/*
 * Holds a shape's rotation states and picks its tile colours. The constructor checks that the
 * states match in size; rotation then only changes an index, and a colour drawn for tile k goes
 * into each state.
 */
#include "playroom/tetris/TetrisShape.h"

#include "platform/time/Random.h"

#include <array>
#include <stdexcept>

namespace game {

TetrisShape::TetrisShape(std::vector<State> allStates, Pair pos)
    : allShapeStates_(std::move(allStates)), pos_(pos) {
    if (allShapeStates_.empty()) {
        throw std::invalid_argument("a shape needs at least one rotation state");
    }
    for (const State& state : allShapeStates_) {
        if (state.size() != allShapeStates_.front().size()) {
            throw std::invalid_argument("every rotation state of a shape holds the same tiles");
        }
    }
    SetRotation(0);
}

// A jump past the end is not counted on: with four states, 6 gives 0, not 2.
void TetrisShape::SetRotation(int r) {
    const int last = static_cast<int>(allShapeStates_.size()) - 1;
    if (r < 0) {
        r = last;
    } else if (r > last) {
        r = 0;
    }
    rotationIndex_ = r;
}

void TetrisShape::RandomizeTiles(plat::Random& random) {
    constexpr int kMaxOfOneColour = 2;
    std::array<int, 5> used{};
    for (std::size_t k = 0; k < allShapeStates_.front().size(); ++k) {
        int colour = random.range(1, 5);
        // Four colours used twice cover eight tiles, the most a shape may have here.
        while (used[static_cast<std::size_t>(colour)] >= kMaxOfOneColour) {
            colour = random.range(1, 5);
        }
        ++used[static_cast<std::size_t>(colour)];
        for (State& state : allShapeStates_) {
            state[k].SetType(static_cast<TetrisTileType>(colour));
        }
    }
}

} // namespace game
