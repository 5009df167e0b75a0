#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/scene/Handle.h"

namespace game {

class ClueControl_NYLivingroom;

// The living room's goal: the gift box scene; its last click ends the location with the clue.
class LastItem_NY_Livingroom : public ItemLastElementToFind {
public:
    plat::Handle<ClueControl_NYLivingroom> _clue;

    void activate() override;

private:
    bool _subscribed = false;
};

} // namespace game
