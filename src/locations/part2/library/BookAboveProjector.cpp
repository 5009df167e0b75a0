/*
 * Hands interaction on in two steps: moving the ladder enables the book, and moving the book
 * enables the projector.
 */
#include "locations/part2/library/BookAboveProjector.h"

#include "interaction/items/ItemDefClick.h"

namespace game {

void BookAboveProjector::ladderMoved() {
    if (ItemInter* b = bookAboveProj.get()) {
        b->enableInteraction(true);
    }
}

void BookAboveProjector::bookMoved() {
    if (ItemDefClick* p = projector.get()) {
        p->enableInteraction(true);
    }
}

} // namespace game
