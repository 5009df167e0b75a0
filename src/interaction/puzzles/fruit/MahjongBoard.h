#pragma once

#include <cstddef>
#include <vector>

namespace game {

// The rules of fruit matching, without a scene. Fruits form groups of matching pictures; the
// player taps fruits one by one. A fruit is selected or not; a selected fruit of another group
// than the last one selected resets both; a group whose fruits are all selected is collected,
// and once every group is collected the board is complete (reported once per round).
class MahjongBoard {
public:
    enum class Outcome {
        Deselected,     // the tapped fruit was selected: now it is not, and nothing is current
        Wrong,          // another group than the current fruit's: both are deselected
        Selected,       // selected and current; its group is not complete yet
        GroupCollected, // the tapped fruit completed its group, which is collected
    };
    struct Tap {
        Outcome outcome = Outcome::Selected;
        int other = -1;         // Wrong: the fruit that was current
        bool completed = false; // this tap collected the last group
    };

    explicit MahjongBoard(std::vector<int> groupSizes = {});

    std::size_t fruitCount() const { return groupOf_.size(); }
    std::size_t groupCount() const { return firstOf_.size(); }
    // Fruits are numbered group by group, in list order.
    int fruitIndex(int group, int inGroup) const {
        return firstOf_.at(static_cast<std::size_t>(group)) + inGroup;
    }
    int groupOf(int fruit) const { return groupOf_.at(static_cast<std::size_t>(fruit)); }
    std::vector<int> fruitsOf(int group) const;
    bool isSelected(int fruit) const { return selected_.at(static_cast<std::size_t>(fruit)); }
    bool isCollected(int fruit) const { return collected_.at(static_cast<std::size_t>(fruit)); }
    int current() const { return current_; }
    bool isComplete() const { return isComplete_; }
    // The first group not yet collected; -1 when none is left.
    int nextGroup() const;

    // A tap on a fruit that can be tapped (not collected); out-of-range or collected fruits are
    // turned away as Deselected with nothing changed.
    Tap tap(int fruit);
    // Collects every group left; true when this completed the board (it was not complete yet).
    bool collectAll();
    // A new round: nothing selected, collected or completed.
    void reset();

private:
    bool allSelected(int group) const;

    std::vector<int> groupOf_;
    std::vector<int> firstOf_;
    std::vector<int> sizeOf_;
    std::vector<bool> selected_;
    std::vector<bool> collected_;
    int current_ = -1;
    bool isComplete_ = false;
};

} // namespace game
