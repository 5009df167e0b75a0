#pragma once

#include "interaction/goals/ItemLastElementToFind.h"

namespace game {

// The goal of the code-item yard: complete at once. Nothing listens in a code-item location, so
// only the code item ends it.
class CI_ItemLast_Backyard : public ItemLastElementToFind {
public:
    void activate() override { lastActionCompletedCallback.invoke(true); }
};

} // namespace game
