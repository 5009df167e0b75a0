#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/scene/Handle.h"

namespace game {

class DoorControl_DeathSquare;
class RadadControl_DeathSquare;

// Radad and his key: he arrives once everything is found, and the click on the door his key
// opened ends the square once.
class LastItem_DeathSquare : public ItemLastElementToFind {
public:
    plat::Handle<DoorControl_DeathSquare> _door;
    plat::Handle<RadadControl_DeathSquare> _radad;

    bool isCompleted() const { return _completed; }

    void activate() override;

private:
    bool _completed = false;
};

} // namespace game
