/*
 * Holds the puzzle's logic as indices and cells alone: click() says what a click means, swap()
 * carries out the exchange.
 */
#include "locations/new_year/living_room/PhotoSwapRules.h"

#include <utility>

namespace game {

PhotoSwapRules::Click PhotoSwapRules::click(int tile) {
    if (tile == _selected) {
        _selected = -1;
        return {Outcome::Unselected, -1};
    }
    if (_selected >= 0) {
        // _selected is kept here, so swap() must follow; until then another tile's click gives
        // Swap again.
        return {Outcome::Swap, _selected};
    }
    _selected = tile;
    return {Outcome::Selected, -1};
}

void PhotoSwapRules::swap(int a, int b) {
    std::swap(_tiles.at(static_cast<std::size_t>(a)).current, _tiles.at(static_cast<std::size_t>(b)).current);
    _selected = -1;
}

int PhotoSwapRules::firstOutOfPlace() const {
    for (std::size_t k = 0; k < _tiles.size(); ++k) {
        if (!(_tiles[k].current == _tiles[k].home)) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

} // namespace game
