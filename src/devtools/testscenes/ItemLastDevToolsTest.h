#pragma once

#include "interaction/goals/ItemLastElementToFind.h"

namespace game {

// The test room's way out: a click ends the location.
class ItemLastDevToolsTest : public ItemLastElementToFind {
public:
    void activate() override { enableInteraction(true); }
    void clicked() override;

private:
    bool isDone_ = false;
};

} // namespace game
