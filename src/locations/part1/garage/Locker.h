#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// The tool locker's two doors, opened and closed by taps bound in the scene.
class Locker : public plat::Component {
public:
    plat::Handle<plat::GameObject> dro;
    plat::Handle<plat::GameObject> drc;
    plat::Handle<plat::GameObject> dlo;
    plat::Handle<plat::GameObject> dlc;

    void openRight(bool isOpen);
    void openLeft(bool isOpen);
    void openRightDoor() { openRight(true); }
    void closeRightDoor() { openRight(false); }
    void openLeftDoor() { openLeft(true); }
    void closeLeftDoor() { openLeft(false); }
};

} // namespace game
