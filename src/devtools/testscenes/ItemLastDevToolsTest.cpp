/*
 * Completes the location on the first click, switches off further interaction and ignores repeats.
 */
#include "devtools/testscenes/ItemLastDevToolsTest.h"

namespace game {

void ItemLastDevToolsTest::clicked() {
    if (isDone_) {
        return;
    }
    isDone_ = true;
    enableInteraction(false);
    lastActionCompletedCallback.invoke(true);
}

} // namespace game
