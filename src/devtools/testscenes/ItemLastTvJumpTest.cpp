/*
 * Runs the goal around the mini game: activation shows the screen, listens for the win and enables
 * the joystick, and the win leads to the completion callback after END_DELAY seconds.
 */
#include "devtools/testscenes/ItemLastTvJumpTest.h"

#include "interaction/puzzles/tvjump/ItemJoyStick.h"
#include "interaction/puzzles/tvjump/MiniPlayer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemLastTvJumpTest::activate() {
    if (plat::GameObject* screen = miniGame.get()) {
        screen->setActive(true);
    }
    if (MiniPlayer* p = player.get()) {
        plat::Handle<ItemLastTvJumpTest> self(this);
        p->OnGameFinished.add([self] {
            if (ItemLastTvJumpTest* goal = self.get()) {
                goal->gameWon();
            }
        });
    }
    if (ItemJoyStick* j = joyStick.get()) {
        j->activate();
    }
}

void ItemLastTvJumpTest::gameWon() {
    // A repeated finish signal stops here, so the completion is scheduled once.
    if (isWon_) {
        return;
    }
    isWon_ = true;
    if (ItemJoyStick* j = joyStick.get()) {
        // The joystick is put away at once, before the delay begins.
        j->deactivate();
    }
    plat::Handle<ItemLastTvJumpTest> self(this);
    engine().tweens().delayedCall(*this, END_DELAY, [self] {
        // The goal may be gone by the time the delay ends, so the handle is checked again.
        if (ItemLastTvJumpTest* goal = self.get()) {
            goal->lastActionCompletedCallback.invoke(true);
        }
    });
}

} // namespace game
