/*
 * Lets the base class finish the drop, then starts the gramophone's music through the linked
 * notes.
 */
#include "locations/part1/living_room/ItemDisk.h"

#include "locations/part1/living_room/ItemGrammNotes.h"

namespace game {

void ItemDisk::actionFinished() {
    ItemDefDrag::actionFinished();
    if (ItemGrammNotes* g = grammo.get()) {
        g->playMusic();
    }
}

} // namespace game
