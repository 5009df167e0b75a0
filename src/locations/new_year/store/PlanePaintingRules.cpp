/*
 * Records paint per area and tells when the plane is done; an empty list is unfinished, though
 * all_of alone would call it done.
 */
#include "locations/new_year/store/PlanePaintingRules.h"

#include <algorithm>

namespace game {

void PlanePaintingRules::paint(int area, bool red) {
    if (area < 0 || area >= static_cast<int>(areas_.size())) {
        return;
    }
    Area& a = areas_[static_cast<std::size_t>(area)];
    a.isPainted = true;
    a.isNowRed = red;
}

bool PlanePaintingRules::isSolved() const {
    return !areas_.empty() && std::all_of(areas_.begin(), areas_.end(), [](const Area& a) {
        return a.isPainted && a.isNowRed == a.mustBeRed;
    });
}

} // namespace game
