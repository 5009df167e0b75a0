#pragma once

#include "core/run/ILocationGoal.h"
#include "interaction/items/ItemInter.h"
#include "platform/scene/Action.h"

namespace game {

class LocationSpecificText;

// Base of each location's goal item: activated when every findable is found; its own chain ends
// the location through lastActionCompletedCallback (true when the clue was obtained).
class ItemLastElementToFind : public ItemInter, public ILocationGoal {
public:
    ItemLastElementToFind() { disableInteractionAtFinish = true; }

    LocCompletedDelegate lastActionCompletedCallback;
    const LocationSpecificText* locSpecTexts = nullptr;

    void SetTexts(const LocationSpecificText* texts) override { locSpecTexts = texts; }
    LocCompletedDelegate& lastActionCompleted() override { return lastActionCompletedCallback; }
};

} // namespace game
