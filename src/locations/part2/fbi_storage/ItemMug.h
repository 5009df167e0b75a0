#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/Action.h"

namespace game {

// The woman's mug of tea: each drop at her is a sip, and the mug always comes back.
class ItemMug : public ItemDefDrag_2 {
public:
    // Run on a drop at the woman; answers whether that sip emptied the mug.
    plat::Predicate<> mugPlaced;

    bool isEmpty() const { return isEmpty_; }

    void Initialize(Location* loc) override;
    void touchUp(bool isDragged) override;
    bool canPlaceInDestArea(plat::Transform*& targetTr) override;
    void changeOriginSprite(const plat::Sprite& sprite);

private:
    bool isEmpty_ = false;
};

} // namespace game
