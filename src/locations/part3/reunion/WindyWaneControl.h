#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace game {
class ItemDefDrag_2;
} // namespace game

namespace game::Part_3::_13_Reunion {

// The weather vane's rooster lying on the ground: the drag item over it shows its own picture
// only while it is held, the one on the ground otherwise, and neither once it is back on the vane.
class WindyWaneControl : public plat::Component {
public:
    plat::Handle<plat::GameObject> roostOnGround;
    plat::Handle<ItemDefDrag_2> roostDrag;

    void onStarted() override;

private:
    void held(bool inHand);
};

} // namespace game::Part_3::_13_Reunion
