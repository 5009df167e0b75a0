#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefDrag_2;
class ItemMovedAfterSwiped;

// The pair of shoes goes on the mat only once the old boot has been swiped off it.
class DeathSquare_ShoeControl : public plat::Component {
public:
    plat::Handle<ItemDefDrag_2> _leftShoe, _rightShoe;
    plat::Handle<ItemMovedAfterSwiped> _swipeableShoe;

    void onStarted() override;
};

} // namespace game
