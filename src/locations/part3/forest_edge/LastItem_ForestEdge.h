#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/scene/Handle.h"

namespace game {

class ForestEdgeBearControl;

// The forest edge's goal: the mango falls and wakes the bear; the clue it lay on ends the location.
class LastItem_ForestEdge : public ItemLastElementToFind {
public:
    plat::Handle<ForestEdgeBearControl> _forestEdgeBearControl;

    void activate() override;
};

} // namespace game
