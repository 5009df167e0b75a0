#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class GameObject;
}

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class ItemInter;

// A snowman built in the street: a double click on the snow pile rolls the body ball, a second
// one the head; once the head is on, the parts may be put on, and the buttons spill over its belly.
class SnowmanControl : public plat::Component {
public:
    plat::Handle<ItemDefClick> snowmanCollect;
    plat::Handle<plat::GameObject> snowmanToAssembly;
    plat::Handle<ItemInter> snowballDoubleClick;
    plat::Handle<ItemInter> snowballDragHead;
    plat::Handle<ItemInter> snowballDragBody;
    std::vector<plat::Handle<ItemDefDrag_2>> snowmanParts;
    plat::Handle<plat::GameObject> buttonsDragDrop;
    std::vector<plat::Handle<plat::GameObject>> allButtons;

    void onStarted() override;

    // Bound in the scene.
    void OnSnowballDoubleClicked();
    void OnSnowmanPartPlaced();
    void OnButtonsDropped();

    int partsPlaced() const { return partsPlacedCounter_; }

private:
    int partsPlacedCounter_ = 0;
    bool isClickForBodyBall_ = true;
};

} // namespace game
