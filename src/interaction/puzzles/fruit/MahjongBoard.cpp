/*
 * Holds the matching rules without any scene objects. Fruits are numbered straight through all
 * groups, and per-fruit flags record what is selected and collected. A tap toggles one fruit and
 * compares it with the current one; the group is collected as a whole once all its fruits are
 * selected. Completion is reported once, until reset starts a new round.
 */
#include "interaction/puzzles/fruit/MahjongBoard.h"

#include <algorithm>

namespace game {

// Sizes {2, 3} give firstOf_ {0, 2} and groupOf_ {0, 0, 1, 1, 1}. A negative size counts as 0, and
// the empty group keeps its index so that later ones do not shift.
MahjongBoard::MahjongBoard(std::vector<int> groupSizes) {
    for (std::size_t g = 0; g < groupSizes.size(); ++g) {
        const int size = std::max(0, groupSizes[g]);
        firstOf_.push_back(static_cast<int>(groupOf_.size()));
        sizeOf_.push_back(size);
        for (int i = 0; i < size; ++i) {
            groupOf_.push_back(static_cast<int>(g));
        }
    }
    reset();
}

void MahjongBoard::reset() {
    selected_.assign(groupOf_.size(), false);
    collected_.assign(groupOf_.size(), false);
    current_ = -1;
    isComplete_ = false;
}

std::vector<int> MahjongBoard::fruitsOf(int group) const {
    std::vector<int> out;
    const auto g = static_cast<std::size_t>(group);
    // at() throws for a group out of range, including -1, which the cast turns into a huge index.
    for (int i = 0; i < sizeOf_.at(g); ++i) {
        out.push_back(firstOf_[g] + i);
    }
    return out;
}

bool MahjongBoard::allSelected(int group) const {
    const auto fruits = fruitsOf(group);
    return std::all_of(fruits.begin(), fruits.end(), [this](int f) { return isSelected(f); });
}

int MahjongBoard::nextGroup() const {
    for (std::size_t g = 0; g < firstOf_.size(); ++g) {
        // The first fruit speaks for its group, because groups are collected whole. Empty groups
        // are skipped, as they have no first fruit.
        if (sizeOf_[g] > 0 && !collected_[static_cast<std::size_t>(firstOf_[g])]) {
            return static_cast<int>(g);
        }
    }
    return -1;
}

// With groups {2, 3}, tapping 0 gives Selected, then 3 gives Wrong with other = 0; tapping 0 and 1
// afterwards gives GroupCollected.
MahjongBoard::Tap MahjongBoard::tap(int fruit) {
    Tap t;
    // A number out of range or a collected fruit changes nothing and is answered as Deselected.
    if (fruit < 0 || static_cast<std::size_t>(fruit) >= groupOf_.size() || isCollected(fruit)) {
        t.outcome = Outcome::Deselected;
        return t;
    }
    const auto f = static_cast<std::size_t>(fruit);
    selected_[f] = !selected_[f];
    if (!selected_[f]) {
        current_ = -1;
        t.outcome = Outcome::Deselected;
        return t;
    }
    if (current_ >= 0 && groupOf(current_) != groupOf(fruit)) {
        selected_[f] = false;
        selected_[static_cast<std::size_t>(current_)] = false;
        t.outcome = Outcome::Wrong;
        t.other = current_;
        current_ = -1;
        return t;
    }
    current_ = fruit;
    // A group of one fruit passes this check on its first tap and is collected at once.
    if (!allSelected(groupOf(fruit))) {
        t.outcome = Outcome::Selected;
        return t;
    }
    for (int member : fruitsOf(groupOf(fruit))) {
        collected_[static_cast<std::size_t>(member)] = true;
    }
    current_ = -1;
    t.outcome = Outcome::GroupCollected;
    if (!isComplete_ && std::all_of(collected_.begin(), collected_.end(), [](bool c) { return c; })) {
        isComplete_ = true;
        t.completed = true;
    }
    return t;
}

// Returns true only if this call completed the round, so the caller announces the end once.
bool MahjongBoard::collectAll() {
    std::fill(selected_.begin(), selected_.end(), true);
    std::fill(collected_.begin(), collected_.end(), true);
    current_ = -1;
    if (isComplete_) {
        return false;
    }
    isComplete_ = true;
    return true;
}

} // namespace game
