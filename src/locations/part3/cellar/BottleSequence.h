#pragma once

#include <vector>

namespace game {

// The bottle melody's rules: every bottle sounds once per round, and the round is judged only
// when the last one has: right when they sounded in their row's order.
class BottleSequence {
public:
    enum class Verdict { Pending, Right, Wrong };

    explicit BottleSequence(int bottles = 0) { reset(bottles); }

    void reset(int bottles);
    Verdict click(int bottleIndex);
    int clickedCounter() const { return _clickedCounter; }
    const std::vector<int>& clickedSequence() const { return _clickedSequence; }

private:
    int _clickedCounter = 0;
    std::vector<int> _clickedSequence;
};

} // namespace game
