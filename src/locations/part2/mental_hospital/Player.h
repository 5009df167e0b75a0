#pragma once

#include "platform/scene/Handle.h"

#include <string>
#include <vector>

namespace game {

class Tile;

// One side of the domino table: the tiles in a hand and whose they are.
class Player {
public:
    Player(std::vector<plat::Handle<Tile>> tiles, std::string name);

    const std::vector<plat::Handle<Tile>>& tiles() const { return tiles_; }
    const std::string& name() const { return name_; }

    // Switches the touch of the tiles still in the hand; a tile on the table stays out of play.
    void enableTiles(bool enable);
    // The tile's index in the hand, or -1.
    int indexOf(const Tile& tile) const;

private:
    std::vector<plat::Handle<Tile>> tiles_;
    std::string name_;
};

} // namespace game
