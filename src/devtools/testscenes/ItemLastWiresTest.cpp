/*
 * Ends the wires test location. activate gives the puzzle its answer before starting it, and
 * OnWiresConnected reports the win after endDelay. A skip goes from the overlay through this goal
 * to the puzzle, so the goal never completes the location directly from a click.
 */
#include "devtools/testscenes/ItemLastWiresTest.h"

#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/wires/WiresGame.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemLastWiresTest::onStarted() {
    ItemLastElementToFind::onStarted();
    MiniGameUI* overlay = ui.get();
    if (!overlay) {
        return;
    }
    plat::Handle<ItemLastWiresTest> self(this);
    // The callback holds a handle rather than this, so a click that comes after the goal is gone
    // does nothing.
    overlay->onSkipClicked.add([self] {
        if (ItemLastWiresTest* goal = self.get()) {
            goal->OnSkipClicked();
        }
    });
    // The panel has no hint to show: a press of the hint button is never paid for.
    overlay->IsHintUsed.add([] { return true; });
}

void ItemLastWiresTest::activate() {
    if (WiresGame* game = wiresGame.get()) {
        game->init(answer);
        game->activate();
    }
}

void ItemLastWiresTest::OnWiresConnected() {
    if (isDone_) {
        return;
    }
    // Set before the wait begins: a second finish event during endDelay returns early and cannot
    // queue a second completion.
    isDone_ = true;
    plat::Handle<ItemLastWiresTest> self(this);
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
