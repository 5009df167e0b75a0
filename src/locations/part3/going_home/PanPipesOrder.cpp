/*
 * Keeps the row of pipe ids as plain numbers, apart from the scene, and works out the sideways
 * steps of a dragged pipe.
 */
#include "locations/part3/going_home/PanPipesOrder.h"

#include <algorithm>
#include <utility>

namespace game {

// From x = 0 a finger at 0.4 moves nothing, while one at 0.6 gives 0.488751. From 0.977502 a far
// finger would give 1.466253, which the clamp cuts to 1.24.
float PanPipesOrder::stepToward(float x, float fingerX) {
    const float dx = fingerX - x;
    if (dx < -STEP) {
        x -= STEP;
    } else if (dx > STEP) {
        x += STEP;
    }
    return std::clamp(x, LEFT_BORDER, RIGHT_BORDER);
}

int PanPipesOrder::placeOf(int id) const {
    const auto it = std::find(_ids.begin(), _ids.end(), id);
    return it == _ids.end() ? -1 : static_cast<int>(it - _ids.begin());
}

void PanPipesOrder::swap(int placeA, int placeB) {
    if (placeA < 0 || placeB < 0 || placeA >= size() || placeB >= size()) {
        return;
    }
    std::swap(_ids[static_cast<std::size_t>(placeA)], _ids[static_cast<std::size_t>(placeB)]);
}

// An empty row counts as solved, since no place contradicts it.
bool PanPipesOrder::isSolved() const {
    for (int k = 0; k < size(); ++k) {
        if (_ids[static_cast<std::size_t>(k)] != k) {
            return false;
        }
    }
    return true;
}

} // namespace game
