#pragma once

#include <optional>
#include <vector>

namespace game {

// The loose rail pieces and the gaps they lie in: any gap takes any piece, but the track is
// whole only when every piece lies in the gap of its own number.
class TrainRailsRules {
public:
    struct Piece {
        int itemID = 0;
        std::optional<int> slotID; // none while loose
    };

    // The first piece, in list order, that is loose or in another piece's gap; -1 when none.
    static int firstMisplaced(const std::vector<Piece>& pieces);
    static bool isComplete(const std::vector<Piece>& pieces) { return firstMisplaced(pieces) < 0; }
};

} // namespace game
