#pragma once

namespace game {

// What a blow tells the fighter it lands on.
class PunchInfo {
public:
    bool isHitWithRightHand = false;
};

} // namespace game
