#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

class BackyardSounds;

// The wheat bag: a click scatters the wheat for the goose.
class ItemWheatBag : public ItemInter {
public:
    plat::Handle<plat::SpriteRenderer> bag;
    plat::Sprite spriteBefore;
    plat::Sprite spriteAfter;

    void Initialize(Location* loc) override;
    void clicked() override;

private:
    BackyardSounds* sounds_ = nullptr;
};

} // namespace game
