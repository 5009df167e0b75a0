#pragma once

#include "locations/kit/LocationWithoutClosingLine.h"

namespace game {

// The square before the clock tower; its music is the layout's, its opening line the sheriff's,
// and Waldo has the last word instead of the sheriff.
class LocClockTower : public LocationWithoutClosingLine {
public:
    LocName locName() const override { return LocName::ClockTower; }
    // A one-shot still ringing (the burner, the lizard) is cut off as the square is left.
    void onDestroyed() override;
};

} // namespace game
