#pragma once

#include <vector>

namespace game {

// The plane's areas and their paint, knowing no scene: an area can be repainted any number of
// times; the plane is done when every area is painted in the colour it must have.
class PlanePaintingRules {
public:
    struct Area {
        bool mustBeRed = false;
        bool isPainted = false;
        bool isNowRed = false;
    };

    explicit PlanePaintingRules(std::vector<Area> areas) : areas_(std::move(areas)) {}

    const std::vector<Area>& areas() const { return areas_; }
    // Paints the area red or blue; an index outside the plane changes nothing.
    void paint(int area, bool red);
    bool isSolved() const;

private:
    std::vector<Area> areas_;
};

} // namespace game
