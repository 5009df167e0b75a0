#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefDrag_2;

// The gloves go on the live cable only once its box door is open.
class GlovesControl : public plat::Component {
public:
    plat::Handle<ItemDefDrag_2> gloves;
    plat::Handle<plat::GameObject> boxDoorOpened;

    void onStarted() override;
};

} // namespace game
