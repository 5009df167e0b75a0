#pragma once

#include "platform/scene/Action.h"

namespace game {

class LocationSpecificText;

// A location's goal item as the location reaches it: activated once every findable is found, its
// own chain reports the end (true when the clue was obtained).
class ILocationGoal {
public:
    using LocCompletedDelegate = plat::Action<bool>;

    virtual ~ILocationGoal() = default;
    virtual void SetTexts(const LocationSpecificText* texts) = 0;
    virtual void activate() = 0;
    virtual LocCompletedDelegate& lastActionCompleted() = 0;
};

} // namespace game
