/*
 * Keeps the shape templates in one static list, filled on the first call, and hands out a randomly
 * chosen one with fresh colours.
 */
#include "playroom/tetris/ShapeHub.h"

#include "platform/time/Random.h"

namespace game {

namespace {

// The tiles start without a colour; GetRandomShape sets the colours before a shape is handed out.
TetrisShape::State state(Pair t0, Pair t1, Pair t2) {
    return {TetrisTile(t0, TetrisTileType::none), TetrisTile(t1, TetrisTileType::none),
            TetrisTile(t2, TetrisTileType::none)};
}

} // namespace

std::vector<TetrisShape>& ShapeHub::pool() {
    static std::vector<TetrisShape> shapes = [] {
        std::vector<TetrisShape> s;
        Initialize(s);
        return s;
    }();
    return shapes;
}

// Each state lists the middle tile first, then the tile that goes left, top, right, bottom through
// the four states, then its opposite.
void ShapeHub::Initialize(std::vector<TetrisShape>& shapes) {
    // LINE_3_Shape_1: horizontal on the anchor row, then vertical rising from the anchor.
    shapes.emplace_back(
        std::vector<TetrisShape::State>{state({0, 0}, {0, -1}, {0, 1}), state({-1, 0}, {-2, 0}, {0, 0}),
                                        state({0, 0}, {0, 1}, {0, -1}), state({-1, 0}, {0, 0}, {-2, 0})},
        Pair{0, 0});
}

const std::vector<TetrisShape>& ShapeHub::allShapes() {
    return pool();
}

TetrisShape& ShapeHub::GetRandomShape(plat::Random& random) {
    std::vector<TetrisShape>& shapes = pool();
    // The index relies on range leaving out its upper bound: with one template, range(0, 1) must
    // give 0.
    TetrisShape& shape = shapes[static_cast<std::size_t>(random.range(0, static_cast<int>(shapes.size())))];
    shape.RandomizeTiles(random);
    return shape;
}

} // namespace game
