#pragma once

#include "playroom/tetris/TetrisShape.h"

#include <vector>

namespace plat {
class Random;
}

namespace game {

// The shape templates, built on first use and kept for the program's life. There is one: a line
// of three tiles in four rotation states, each a quarter turn clockwise about the middle tile.
class ShapeHub {
public:
    static const std::vector<TetrisShape>& allShapes();
    // Picks a template, recolours it in place and hands back the template itself: callers copy it.
    static TetrisShape& GetRandomShape(plat::Random& random);

private:
    static std::vector<TetrisShape>& pool();
    static void Initialize(std::vector<TetrisShape>& shapes);
};

} // namespace game
