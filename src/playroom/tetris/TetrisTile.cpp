/*
 * Writes a tile as its type's name, a space and its position.
 */
#include "playroom/tetris/TetrisTile.h"

namespace game {

std::string TetrisTile::toString() const {
    return std::string(game::toString(type_)) + " " + pos_.toString();
}

} // namespace game
