#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/Action.h"

namespace game {

// A chick carried back to the nest; tells the bird when it is in.
class MarketChickenCustomDrag : public ItemDefDrag_2 {
public:
    plat::Action<> OnChickenPlaced;

    void actionFinished() override {
        ItemDefDrag_2::actionFinished();
        OnChickenPlaced.invoke();
    }
};

} // namespace game
