#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/Action.h"

namespace game {

// A drag piece whose picture shows only while it is held (an animation shows it otherwise).
class ItemDraggedFromAnim : public ItemDefDrag_2 {
public:
    plat::Action<> OnTouchDown;
    plat::Action<bool> OnTouchUp; // the item's isPlaced after the drop

    void Initialize(Location* loc) override;
    using ItemDefDrag_2::touchDown;
    void touchDown() override;
    void touchUp(bool isDragged) override;

private:
    void showSprite(bool show);
};

} // namespace game
