/*
 * Compares each piece's number with that of its gap and stops at the first mismatch.
 */
#include "locations/new_year/living_room/TrainRailsRules.h"

namespace game {

// Pieces 1, 2, 3 in gaps 1, 3, 2 give index 1. An empty list gives -1 and so counts as complete.
int TrainRailsRules::firstMisplaced(const std::vector<Piece>& pieces) {
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (!pieces[k].slotID || *pieces[k].slotID != pieces[k].itemID) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

} // namespace game
