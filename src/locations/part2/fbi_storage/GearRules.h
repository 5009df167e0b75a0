#pragma once

#include <vector>

namespace plat {
class Random;
}

namespace game {

// The rules of the entrance's gear lock: each gear stands in one of six states, 60 degrees apart,
// and a click turns it and its dependent gear one step each, each its own way round. Every gear
// home (state 0) opens the lock. The shuffle clicks a solved set at random, so whatever it leaves
// can be clicked back, and it never leaves the set solved.
class GearRules {
public:
    static constexpr int STEPS_COUNT = 6;
    static constexpr float ANGLE_STEP = 60.0f;
    static constexpr int SHUFFLE_CLICKS = 10;

    struct Setup {
        int dependent = 0;      // the gear that turns along with this one
        bool clockwise = false; // steps down rather than up
    };

    explicit GearRules(std::vector<Setup> gears);

    static int direction(bool clockwise) { return clockwise ? -1 : 1; }
    // One step of a state in a direction, wrapping round the six.
    static int step(int state, int direction);
    // The angle a gear shows in a state: the same after a shuffle as after a click.
    static float angle(int state, int direction);

    int count() const { return static_cast<int>(gears_.size()); }
    const std::vector<int>& states() const { return states_; }
    void setStates(std::vector<int> states);
    // The gear and its dependent one step each; a gear outside the set does nothing.
    void click(int gear);
    bool isHome(int gear) const;
    bool isSolved() const;
    // From the solved set: ten clicks on random gears, then more, one at a time, while the set
    // is still solved. The clicks made, in order (none for a set without gears).
    std::vector<int> shuffle(plat::Random& random);

private:
    std::vector<Setup> gears_;
    std::vector<int> states_;
};

} // namespace game
