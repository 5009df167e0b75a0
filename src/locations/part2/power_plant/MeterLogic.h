#pragma once

#include <vector>

namespace game {

// The rules of the switch panel: switch i is bit i of the panel's state.
class MeterLogic {
public:
    static constexpr int SWITCH_COUNT = 4;
    static constexpr int METERS_COUNT = 3;
    static constexpr int DIGITS_COUNT = 3;

    // Logs how many states the switches make.
    MeterLogic();

    int statesCount() const { return statesCount_; }
    // The state of switches that are on or off, in order.
    static int stateOf(const std::vector<bool>& switchesOn);
    static bool isLit(int state, int lamp) { return (state >> lamp & 1) != 0; }
    // The switches to turn, in order, to go from one state to another.
    static std::vector<int> switchesToTurn(int from, int to);

private:
    int statesCount_ = 1 << SWITCH_COUNT;
};

} // namespace game
