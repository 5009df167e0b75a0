#pragma once

#include <glm/glm.hpp>

namespace game {

// One dot of the lock's grid: where it is, the bounds of its touch area, and the dots a drawn
// segment joins it to in each direction (-1: none). Links are grid indices, row x 5 + column.
struct CodeDot {
    int I_Coordinate = 0; // row, 0 at the top
    int J_Coordinate = 0; // column, 0 at the left
    glm::vec2 position{0.0f};
    glm::vec2 boundsMin{0.0f};
    glm::vec2 boundsMax{0.0f};
    int TopConnectedDot = -1;
    int BottomConnectedDot = -1;
    int RightConnectedDot = -1;
    int LeftConnectedDot = -1;

    bool contains(glm::vec2 p) const {
        return p.x >= boundsMin.x && p.x <= boundsMax.x && p.y >= boundsMin.y && p.y <= boundsMax.y;
    }
    void clearLinks() { TopConnectedDot = BottomConnectedDot = RightConnectedDot = LeftConnectedDot = -1; }
};

} // namespace game
