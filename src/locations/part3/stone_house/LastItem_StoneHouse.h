#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/scene/Handle.h"

namespace game {

class DoorController;

// The stone house's goal: the rings on the door; once they open it the location ends.
class LastItem_StoneHouse : public ItemLastElementToFind {
public:
    plat::Handle<DoorController> _doorMiniGame;

    void activate() override;
};

} // namespace game
