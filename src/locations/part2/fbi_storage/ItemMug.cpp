#include "locations/part2/fbi_storage/ItemMug.h"

namespace game {

void ItemMug::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    isEmpty_ = false;
}

void ItemMug::touchUp(bool isDragged) {
    plat::Transform* target = nullptr;
    if (!isPlaced() && ItemDefDrag_2::canPlaceInDestArea(target)) {
        isEmpty_ = mugPlaced.invoke(isEmpty_);
    }
    ItemDefDrag_2::touchUp(isDragged);
}

bool ItemMug::canPlaceInDestArea(plat::Transform*&) {
    return false;
}

void ItemMug::changeOriginSprite(const plat::Sprite& sprite) {
    // Shown where it returns to, and set as its look once "placed", which it never stays.
    setSpriteOrigin(sprite);
    destSprite = sprite;
}

} // namespace game
