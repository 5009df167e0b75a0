/*
 * Records clicks in order into a list as long as the round and compares the full list with 0, 1, 2
 * and so on; after that it stays full, ignoring clicks, until reset.
 */
#include "locations/part3/cellar/BottleSequence.h"

namespace game {

void BottleSequence::reset(int bottles) {
    _clickedCounter = 0;
    _clickedSequence.assign(static_cast<std::size_t>(bottles > 0 ? bottles : 0), 0);
}

BottleSequence::Verdict BottleSequence::click(int bottleIndex) {
    const int n = static_cast<int>(_clickedSequence.size());
    if (_clickedCounter >= n) {
        return Verdict::Pending; // the round is being judged
    }
    _clickedSequence[static_cast<std::size_t>(_clickedCounter)] = bottleIndex;
    _clickedCounter += 1;
    if (_clickedCounter < n) {
        return Verdict::Pending;
    }
    // With four bottles, the clicks 0, 2, 1, 3 give Pending three times and Wrong only on the
    // fourth.
    for (int i = 0; i < n; ++i) {
        if (_clickedSequence[static_cast<std::size_t>(i)] != i) {
            return Verdict::Wrong;
        }
    }
    return Verdict::Right;
}

} // namespace game
