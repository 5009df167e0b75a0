#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class CamFocusData;
class ItemDefClick;

// The door at the foot of the stairs: a click on it takes the camera through and tells it is
// entered.
class DoorControl : public plat::Component {
public:
    plat::Handle<ItemDefClick> _doorClick;
    plat::Handle<CamFocusData> _cameraTarget;
    plat::Action<> OnDoorEntered;

    bool isEntered() const { return _entered; }

    void onStarted() override;

private:
    void Enter();

    bool _entering = false;
    bool _entered = false;
};

} // namespace game
