/*
 * Starts the wires puzzle with its answer and, endDelay after the puzzle reports itself solved,
 * completes the goal.
 */
#include "locations/testscenes/ItemLastWiresTest.h"

#include "interaction/wires/WiresGame.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemLastWiresTest::activate() {
    if (WiresGame* game = wiresGame.get()) {
        game->init(answer);
        game->activate();
    }
}

void ItemLastWiresTest::OnWiresConnected() {
    // A repeated report would otherwise schedule a second completion.
    if (isDone_) {
        return;
    }
    isDone_ = true;
    plat::Handle<ItemLastWiresTest> self(this);
    // The handle is checked again when the delay ends, as the goal may be gone.
    engine().tweens().delayedCall(*this, endDelay, [self] {
        if (ItemLastWiresTest* goal = self.get()) {
            goal->lastActionCompletedCallback.invoke(true);
        }
    });
}

void ItemLastWiresTest::OnSkipClicked() {
    if (WiresGame* game = wiresGame.get()) {
        game->skip();
    }
}

} // namespace game
