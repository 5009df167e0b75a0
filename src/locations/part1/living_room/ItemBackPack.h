#pragma once

#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

// The boy's backpack: swiped open, the cap inside shows; empty once the cap is taken.
class ItemBackPack : public ItemDefSwipe {
public:
    plat::Handle<ItemDefClick> cap;
    plat::Handle<plat::SpriteRenderer> sr;
    plat::Sprite closed;
    plat::Sprite opened;
    plat::Sprite openedWithCap;

    void Initialize(Location* loc) override;
    void actionFinished() override;
    void closePack();
    void openPack();
    void getCap();
};

} // namespace game
