/*
 * Keeps the lit colours as a list without repeats, which lets allLit compare sizes; beginWin
 * freezes that list.
 */
#include "locations/new_year/living_room/GiftBoxesRules.h"

#include <algorithm>

namespace game {

bool GiftBoxesRules::hasBox(TetrisTileType colour) const {
    return std::find(_boxes.begin(), _boxes.end(), colour) != _boxes.end();
}

bool GiftBoxesRules::isLit(TetrisTileType colour) const {
    return std::find(_lit.begin(), _lit.end(), colour) != _lit.end();
}

std::vector<TetrisTileType> GiftBoxesRules::light(const std::vector<TetrisTileType>& removed) {
    std::vector<TetrisTileType> now;
    if (_won) {
        return now;
    }
    for (TetrisTileType colour : removed) {
        // With red lit and blue not, {red, blue, blue} returns just {blue}: the first blue enters
        // _lit, so the second fails the test.
        if (hasBox(colour) && !isLit(colour)) {
            _lit.push_back(colour);
            now.push_back(colour);
        }
    }
    return now;
}

void GiftBoxesRules::clear() {
    if (!_won) {
        _lit.clear();
    }
}

bool GiftBoxesRules::beginWin() {
    if (_won) {
        return false;
    }
    _won = true;
    return true;
}

} // namespace game
