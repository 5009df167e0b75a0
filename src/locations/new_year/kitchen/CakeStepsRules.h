#pragma once

#include <vector>

namespace game {

// The recipe of the cake puzzle, without a scene: each step names the ingredients that go into
// the bowl together (in any order) before the whisk. A wrong bowl stays wrong until a restart.
class CakeStepsRules {
public:
    enum class Whisk {
        nothing, // an empty bowl: the whisk does nothing
        right,   // the step is done; more steps follow
        wrong,   // the bowl does not match the step
        won,     // the last step is done
    };

    explicit CakeStepsRules(std::vector<std::vector<int>> steps);

    // An ingredient dropped into the bowl.
    void drop(int ingredient);
    Whisk whisk();
    void restart();

    int stepIndex() const { return stepIndex_; }
    int stepCount() const { return static_cast<int>(steps_.size()); }
    const std::vector<int>& inBowl() const { return inBowl_; }
    bool isWrong() const { return wrong_; }
    bool isWon() const { return stepIndex_ >= stepCount(); }

private:
    bool bowlMatchesStep() const;

    std::vector<std::vector<int>> steps_;
    std::vector<int> inBowl_;
    int stepIndex_ = 0;
    bool wrong_ = false;
};

} // namespace game
