/*
 * Ties a hand of tiles to its player and switches their touch as a group, passing over handles
 * whose tile is gone.
 */
#include "locations/part2/mental_hospital/Player.h"

#include "locations/part2/mental_hospital/Tile.h"

namespace game {

Player::Player(std::vector<plat::Handle<Tile>> tiles, std::string name)
    : tiles_(std::move(tiles)), name_(std::move(name)) {
    for (const plat::Handle<Tile>& t : tiles_) {
        if (Tile* tile = t.get()) {
            // The tile keeps this raw pointer, so the player must stay at the same address while
            // its tiles use it.
            tile->setPlayer(this);
        }
    }
}

void Player::enableTiles(bool enable) {
    for (const plat::Handle<Tile>& t : tiles_) {
        if (Tile* tile = t.get()) {
            tile->enableInteraction(enable && !tile->isUsed());
        }
    }
}

int Player::indexOf(const Tile& tile) const {
    for (int i = 0; i < static_cast<int>(tiles_.size()); ++i) {
        if (tiles_[i].get() == &tile) {
            return i;
        }
    }
    return -1;
}

} // namespace game
