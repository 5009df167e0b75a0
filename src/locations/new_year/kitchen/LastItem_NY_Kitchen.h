#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace game {

class GirlControl_Kitchen;
class MahjongControl_Kitchen;
class NarrativeCloud;

// The kitchen's goal: the couple talk, the girl takes out the shopping list, the fruits are
// matched to it, and the couple talk again.
class LastItem_NY_Kitchen : public ItemLastElementToFind {
public:
    plat::Handle<MahjongControl_Kitchen> _clue;
    plat::Handle<GirlControl_Kitchen> _girl;
    plat::Handle<NarrativeCloud> _cloud;

    void activate() override;

private:
    plat::Routine chain();
};

} // namespace game
