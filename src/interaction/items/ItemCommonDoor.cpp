/*
 * Shows one of two door objects and hides the other, starting from isInitiallyOpened.
 */
#include "interaction/items/ItemCommonDoor.h"

#include "platform/scene/GameObject.h"

namespace game {

void ItemCommonDoor::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    changeDoorState(isInitiallyOpened);
}

void ItemCommonDoor::clicked() {
    openDoor();
}

// The callback is raised on each call, even when the door is already open; closeDoor raises
// nothing.
void ItemCommonDoor::openDoor() {
    changeDoorState(true);
    doorOpenedCallback.invoke();
}

void ItemCommonDoor::closeDoor() {
    changeDoorState(false);
}

// Either object may be unset; the other still switches.
void ItemCommonDoor::changeDoorState(bool isOpen) {
    if (plat::GameObject* closed = doorClosed.get()) {
        closed->setActive(!isOpen);
    }
    if (plat::GameObject* opened = doorOpened.get()) {
        opened->setActive(isOpen);
    }
}

} // namespace game
