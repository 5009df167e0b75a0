/*
 * Keeps a placed flag per flower and a one-way _over flag; place and skip both end in finish,
 * which returns true on its first call alone, so the win starts once.
 */
#include "locations/part3/going_home/FlowerBookPages.h"

#include <algorithm>

namespace game {

bool FlowerBookPages::isPlaced(int flower) const {
    return flower >= 0 && flower < size() && _placed[static_cast<std::size_t>(flower)];
}

bool FlowerBookPages::allPlaced() const {
    return std::all_of(_placed.begin(), _placed.end(), [](bool p) { return p; });
}

std::vector<int> FlowerBookPages::loose() const {
    std::vector<int> out;
    for (int i = 0; i < size(); ++i) {
        if (!_placed[static_cast<std::size_t>(i)]) {
            out.push_back(i);
        }
    }
    return out;
}

bool FlowerBookPages::place(int flower) {
    if (flower < 0 || flower >= size()) {
        return false;
    }
    _placed[static_cast<std::size_t>(flower)] = true;
    // finish runs only after allPlaced holds: with two of three flowers laid, the round stays
    // open.
    return allPlaced() && finish();
}

bool FlowerBookPages::skip() {
    std::fill(_placed.begin(), _placed.end(), true);
    return finish();
}

bool FlowerBookPages::finish() {
    if (_over) {
        return false;
    }
    _over = true;
    return true;
}

} // namespace game
