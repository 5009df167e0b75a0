#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/scene/Handle.h"

namespace game {

class PortalControl_GoingHome;
class RadadControl_GoingHome;

// The way home: Radad's diamond, the mirrors and the portal; entering the portal ends the
// location once, with its clue.
class LastItem_GoingHome : public ItemLastElementToFind {
public:
    plat::Handle<RadadControl_GoingHome> _radadControl;
    plat::Handle<PortalControl_GoingHome> _portal;

    bool isCompleted() const { return _completed; }

    void activate() override;

private:
    bool _completed = false;
};

} // namespace game
