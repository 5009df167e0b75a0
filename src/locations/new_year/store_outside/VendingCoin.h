#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/render/Sprite.h"

#include <optional>

namespace game {

// A coin dragged into the vending machine's slot; it adds its value to the amount paid.
class VendingCoin : public ItemDefDrag_2 {
public:
    int value = 0;
    std::optional<plat::Sprite> dragSprite; // shown while the coin is held

    int Value() const { return value; }

    void Initialize(Location* loc) override;
    using ItemDefDrag_2::touchDown;
    void touchDown() override;
    void touchUp(bool isDragged) override;

private:
    void show(const std::optional<plat::Sprite>& sprite);
    std::optional<plat::Sprite> originSprite_;
};

} // namespace game
