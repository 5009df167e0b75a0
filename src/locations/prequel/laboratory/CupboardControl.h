#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemShelf_2;

// The locked cupboard: each door opens once the key has turned and the rock before it is gone.
class CupboardControl : public plat::Component {
public:
    plat::Handle<ItemShelf_2> shelfLeft;
    plat::Handle<ItemShelf_2> shelfRight;
    bool isUnlocked = false;
    bool isRockRightMoved = false;
    bool isRockLeftMoved = false;

    void onStarted() override { refresh(); }
    void rockLeftMoved();
    void rockRightMoved();
    void keyPlaced();

private:
    void refresh();
};

} // namespace game
