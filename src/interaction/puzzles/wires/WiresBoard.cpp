/*
 * Keeps one number per wire, either the target it sits on or LOOSE, and decides what a drop does
 * to it. A drop takes only a target that no wire holds, while place writes whatever it is given,
 * so its caller keeps the targets distinct. The board does not know how many targets there are;
 * answerProblem gets both counts from its caller, and matches compares an answer with the current
 * states entry by entry.
 */
#include "interaction/puzzles/wires/WiresBoard.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

WiresBoard::WiresBoard(int wireCount) : states_(static_cast<std::size_t>(std::max(0, wireCount)), LOOSE) {}

int WiresBoard::stateOf(int wire) const {
    return validWire(wire) ? states_[static_cast<std::size_t>(wire)] : LOOSE;
}

std::string WiresBoard::answerProblem(const std::vector<int>& answer, int wireCount, int targetCount) {
    if (static_cast<int>(answer.size()) != wireCount) {
        return fmt::format("{} entries for {} wires", answer.size(), wireCount);
    }
    std::vector<bool> used(static_cast<std::size_t>(std::max(0, targetCount)), false);
    for (std::size_t i = 0; i < answer.size(); ++i) {
        const int t = answer[i];
        if (t < 0 || t >= targetCount) {
            return fmt::format("wire {} belongs on target {}, which is not one of the {} targets", i, t,
                               targetCount);
        }
        if (used[static_cast<std::size_t>(t)]) {
            return fmt::format("target {} is the answer of two wires", t);
        }
        used[static_cast<std::size_t>(t)] = true;
    }
    return {};
}

WiresBoard::Drop WiresBoard::drop(int wire, int target) {
    if (!validWire(wire)) {
        return Drop::Refused;
    }
    int& state = states_[static_cast<std::size_t>(wire)];
    if (target < 0) {
        state = LOOSE;
        return Drop::Refused;
    }
    // This test must come before the search, which also covers the wire's own entry. With states
    // {2, -1}, dropping wire 0 on target 2 is Kept, while dropping wire 1 there finds it taken and
    // leaves wire 1 loose.
    if (target == state) {
        return Drop::Kept;
    }
    if (std::find(states_.begin(), states_.end(), target) != states_.end()) {
        // Taken: the wire goes back to rest, so it holds nothing now.
        state = LOOSE;
        return Drop::Refused;
    }
    state = target;
    return Drop::Moved;
}

bool WiresBoard::matches(const std::vector<int>& answer) const {
    // The sizes are compared first because std::equal reads as many answer entries as there are
    // states.
    return answer.size() == states_.size() && std::equal(states_.begin(), states_.end(), answer.begin());
}

void WiresBoard::place(int wire, int target) {
    if (validWire(wire)) {
        states_[static_cast<std::size_t>(wire)] = target;
    }
}

} // namespace game
