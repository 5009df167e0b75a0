#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

// A carved segment of the totem: swiped right it shows the face before, swiped left the next.
class ItemTotem : public ItemDefSwipe_2 {
public:
    std::vector<plat::Sprite> sprites_1;
    plat::Action<ItemTotem*> OnItemSwiped;

    int Index() const { return index; }
    int State() const { return state; }
    int faces() const { return static_cast<int>(sprites_1.size()); }

    void swiped(SwipeDirection dir) override;
    void SetInitialState(int initialState, int segmentIndex);
    void ValidateState();
    void UpdateView();

private:
    int state = 0;
    int index = 0;
    plat::Handle<plat::SpriteRenderer> sr;
};

} // namespace game
