#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/scene/Handle.h"

namespace game {

class DoorControl;
class WoodTableControl;

// The way on from the stairs: the wood-working table's puzzle makes the piece the door takes, and
// walking through the door ends the stairs once.
class LastItem_SecretStairs : public ItemLastElementToFind {
public:
    plat::Handle<DoorControl> _doorControl;
    plat::Handle<WoodTableControl> _tableControl;

    bool isCompleted() const { return _completed; }

    void activate() override;

private:
    bool _completed = false;
};

} // namespace game
