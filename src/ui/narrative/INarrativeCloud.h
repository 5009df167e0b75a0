#pragma once

namespace game {

// A cloud the player touches and that can be hidden at once.
class INarrativeCloud {
public:
    virtual ~INarrativeCloud() = default;
    virtual void OverallColliderClicked() = 0;
    virtual void CloseNarrative() = 0;
};

} // namespace game
