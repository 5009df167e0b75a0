/*
 * Counts the pieces as they are placed and, at the last one, shows and enables the item to find.
 */
#include "locations/part3/clock_tower/TrashControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/GameObject.h"

namespace game {

void TrashControl::onStarted() {
    plat::Handle<TrashControl> self(this);
    for (const auto& h : _trash) {
        if (ItemDefDrag_2* piece = h.get()) {
            piece->actionFinishedCallback.add([self] {
                if (self) {
                    self->piecePlaced();
                }
            });
        }
    }
}

void TrashControl::piecePlaced() {
    ++_trashPlacingCount;
    // The size includes empty handles, which never report a placing, so each entry must be set:
    // with 5 entries the fifth placing passes.
    if (_trashPlacingCount != static_cast<int>(_trash.size())) {
        return;
    }
    if (ItemDefClick* found = _findableTrash.get()) {
        found->gameObject().setActive(true);
        found->enableInteraction(true);
    }
}

} // namespace game
