#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace game {

class CluePaper_StoreInside;
class NarrativeCloud;

// The store's goal: the poster wiggles, the clue behind it is clicked, the sheriff talks with the
// cashier and the location ends with the clue found.
class LastItem_NY_StoreInside : public ItemLastElementToFind {
public:
    plat::Handle<CluePaper_StoreInside> _clue;
    plat::Handle<NarrativeCloud> _cloud;

    void activate() override;

private:
    plat::Routine conversation();
    bool talking_ = false;
};

} // namespace game
