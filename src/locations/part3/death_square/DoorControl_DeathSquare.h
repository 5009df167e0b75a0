#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class CamFocusData;
class ItemDefClick;

// The door Radad's key opens: opened, a click on it takes the camera to it and then raises
// OnDoorClicked.
class DoorControl_DeathSquare : public plat::Component {
public:
    plat::Handle<ItemDefClick> _doorOpened;
    plat::AudioClipRef _openDoor;
    plat::Handle<CamFocusData> _cameraTarget;
    plat::Action<> OnDoorClicked;

    void onStarted() override;
    void OpenDoor();
    void RegisterOnDoorClicked();
};

} // namespace game
