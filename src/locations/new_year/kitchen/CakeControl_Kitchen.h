#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

class CakeMiniGameControl;
class ItemDefClick;
class ItemDefDrag_2;

// The basket of cake ingredients: once every one is in, the cake puzzle opens; once it is done,
// the plate with the dough can be carried on.
class CakeControl_Kitchen : public plat::Component {
public:
    std::vector<plat::Handle<ItemDefDrag_2>> _items;
    plat::Handle<ItemDefClick> _miniGameClickCatcher;
    plat::Handle<CakeMiniGameControl> _miniGame;
    plat::Handle<ItemDefDrag_2> _plate;
    plat::Handle<plat::SpriteRenderer> _ingridientsInPlate;
    plat::Handle<plat::SpriteRenderer> _plateTop;

    void onStarted() override;
    void RegisterItemPlacementInBasket();

private:
    void miniGameDone();
};

} // namespace game
