#pragma once

#include <string>
#include <vector>

namespace game {

// The wires puzzle without a scene: which target each wire sits on, which target each wire belongs
// on, and whether a drop is taken. Each target holds one wire.
class WiresBoard {
public:
    static constexpr int LOOSE = -1;
    enum class Drop { Refused, Kept, Moved };

    WiresBoard() = default;
    // Every wire loose.
    explicit WiresBoard(int wireCount);

    int wireCount() const { return static_cast<int>(states_.size()); }
    int stateOf(int wire) const;
    const std::vector<int>& states() const { return states_; }

    // Why an answer does not fit a board of wireCount wires and targetCount targets: its length is
    // the wire count, each entry a target index, no target twice. Empty when it fits.
    static std::string answerProblem(const std::vector<int>& answer, int wireCount, int targetCount);

    // A wire let go over target (LOOSE: over none, or the target was not found). Kept: dropped back
    // on its own target. Moved: it now sits there, freeing what it held. Refused: loose now.
    Drop drop(int wire, int target);
    // Every wire on its entry of answer; false for an answer of another length.
    bool matches(const std::vector<int>& answer) const;
    // Puts a wire on a target whatever it held; the skip's move.
    void place(int wire, int target);

private:
    bool validWire(int wire) const { return wire >= 0 && wire < wireCount(); }

    std::vector<int> states_;
};

} // namespace game
