/*
 * Judges the bowl against the current step and moves through the recipe. With steps {0, 1} and
 * {2}, dropping 1 and 0 and whisking gives right, then dropping 2 and whisking gives won.
 */
#include "locations/new_year/kitchen/CakeStepsRules.h"

#include <algorithm>

namespace game {

CakeStepsRules::CakeStepsRules(std::vector<std::vector<int>> steps) : steps_(std::move(steps)) {}

void CakeStepsRules::drop(int ingredient) {
    if (!isWon()) {
        inBowl_.push_back(ingredient);
    }
}

// Needs a step that is not past the end; whisk() checks isWon() first. Equal sizes rule out
// extras: {1, 0} matches {0, 1}, {0, 1, 2} does not.
bool CakeStepsRules::bowlMatchesStep() const {
    const std::vector<int>& step = steps_[static_cast<std::size_t>(stepIndex_)];
    if (step.size() != inBowl_.size()) {
        return false;
    }
    return std::all_of(step.begin(), step.end(), [this](int i) {
        return std::find(inBowl_.begin(), inBowl_.end(), i) != inBowl_.end();
    });
}

CakeStepsRules::Whisk CakeStepsRules::whisk() {
    if (inBowl_.empty() || isWon()) {
        return Whisk::nothing;
    }
    // The bowl of a wrong mixture is kept: whisking it again stays wrong.
    if (wrong_ || !bowlMatchesStep()) {
        wrong_ = true;
        return Whisk::wrong;
    }
    inBowl_.clear();
    ++stepIndex_;
    return isWon() ? Whisk::won : Whisk::right;
}

void CakeStepsRules::restart() {
    inBowl_.clear();
    stepIndex_ = 0;
    wrong_ = false;
}

} // namespace game
