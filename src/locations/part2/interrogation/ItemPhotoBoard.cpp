/*
 * Lets a paper be swiped off the board: a downward swipe finishes the action, blocks further input
 * and starts a fall and a swing that run together.
 */
#include "locations/part2/interrogation/ItemPhotoBoard.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemPhotoBoard::swiped(SwipeDirection dir) {
    // Only down: the paper can only fall.
    if (dir != SwipeDirection::down) {
        return;
    }
    actionFinished();
    enableInteraction(false);
    auto& tweens = engine().tweens();
    // The callback runs FALL_DUR later, when the component may be gone, so it holds a handle and
    // tests it.
    plat::Handle<ItemPhotoBoard> self(this);
    // The drop is relative: a paper at y 3.0 ends at -1.5.
    tweens.moveLocalY(gameObject(), transform().localPosition().y - FALL_HEIGHT, FALL_DUR)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (self) {
                // The swing repeats endlessly and has to be stopped by hand on landing.
                self->swing_.kill();
                self->gameObject().setActive(false);
            }
        });
    // Starting at +15 degrees lets the yoyo tween sweep evenly between +15 and -15.
    transform().setLocalEulerAngles({0.0f, 0.0f, SWING_ANGLE});
    swing_ = tweens.rotateLocal(gameObject(), {0.0f, 0.0f, -SWING_ANGLE}, SWING_DUR)
                 .setEase(plat::Ease::InOutSine)
                 .setLoops(-1, plat::LoopType::Yoyo);
}

} // namespace game
