/*
 * Switches both bars on at start and later hides them together by deactivating the canvas object
 * itself.
 */
#include "locations/part2/bunker/BlackCanvasForBunker.h"

#include "platform/scene/GameObject.h"

namespace game {

void BlackCanvasForBunker::onStarted() {
    for (auto* p : {topPanel.get(), bottomPanel.get()}) {
        if (p) {
            p->setActive(true);
        }
    }
}

void BlackCanvasForBunker::hideCanvas() {
    gameObject().setActive(false);
}

} // namespace game
