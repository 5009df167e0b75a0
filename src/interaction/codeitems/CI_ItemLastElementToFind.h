#pragma once

#include "interaction/goals/ItemLastElementToFind.h"

namespace game {

// The goal of a code-item location. It is active from the start and ends nothing: only the
// collected code item ends a code-item location, whenever the goal is activated.
class CI_ItemLastElementToFind : public ItemLastElementToFind {
public:
    void activate() override;
    int activations() const { return activations_; }

private:
    int activations_ = 0;
};

} // namespace game
