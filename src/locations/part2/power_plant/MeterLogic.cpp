/*
 * Packs switch positions into the bits of an int and compares two such states bit by bit.
 */
#include "locations/part2/power_plant/MeterLogic.h"

#include "platform/log/Log.h"

#include <fmt/format.h>

namespace game {

MeterLogic::MeterLogic() {
    plat::Log::line(fmt::format("States count = {}", statesCount_));
}

int MeterLogic::stateOf(const std::vector<bool>& switchesOn) {
    int state = 0;
    for (std::size_t i = 0; i < switchesOn.size(); ++i) {
        if (switchesOn[i]) {
            state |= 1 << i;
        }
    }
    return state;
}

std::vector<int> MeterLogic::switchesToTurn(int from, int to) {
    std::vector<int> out;
    for (int i = 0; i < SWITCH_COUNT; ++i) {
        // Only differing bits are listed: from 0 to 9 gives 0 and 3, and equal states give an
        // empty list.
        if (isLit(from, i) != isLit(to, i)) {
            out.push_back(i);
        }
    }
    return out;
}

} // namespace game
