#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefDrag_2;
class ItemMovedAfterSwiped;

// The gnome's hat goes on only once the rock on his head has been swiped off.
class GnomControl : public plat::Component {
public:
    plat::Handle<ItemDefDrag_2> _hat;
    plat::Handle<ItemMovedAfterSwiped> _rock;

    void onStarted() override;
};

} // namespace game
