#pragma once

#include "interaction/items/ItemInter.h"

namespace game {

// A two-state door: a click opens it; it never finishes the item.
class ItemCommonDoor : public ItemInter {
public:
    plat::Handle<plat::GameObject> doorClosed;
    plat::Handle<plat::GameObject> doorOpened;
    bool isInitiallyOpened = false;
    plat::SceneEvent<> doorOpenedCallback;

    void Initialize(Location* loc) override;
    void clicked() override;
    void openDoor();
    void closeDoor();
    void changeDoorState(bool isOpen);
};

} // namespace game
