/*
 * Flips the tile's selection before ItemDefClick handles the click.
 */
#include "locations/new_year/living_room/PhotoPuzzleItem.h"

namespace game {

void PhotoPuzzleItem::clicked() {
    IsSelected = !IsSelected;
    ItemDefClick::clicked();
}

} // namespace game
