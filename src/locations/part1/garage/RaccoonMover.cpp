/*
 * Makes the raccoon pop up and duck at random spots until it is clicked. Initialize starts
 * racoonAppearance, which loops while isMoving is set; clicked finishes the item and clears the
 * flag, and the routine notices this after its current waits. It then sinks the raccoon, invokes
 * stoppedMovingCallback and destroys the object.
 */
#include "locations/part1/garage/RaccoonMover.h"

#include "locations/kit/LocationSetSound.h"
#include "locations/part1/garage/GarageSounds.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace game {

void RaccoonMover::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    isMoving = true;
    soundCounter = 0;
    startRoutine(racoonAppearance());
}

plat::Routine RaccoonMover::racoonAppearance() {
    auto& tweens = engine().tweens();
    plat::GameObject& go = gameObject();
    float hideY = 0.0f;
    while (isMoving) {
        tweens.killTweensOf(go);
        // One t picks both points, so the shown and hidden places match: with posStart.x 0,
        // posEnd.x 10 and t 0.3, x is 3 and both heights lie 30% along their own ranges.
        const float t = std::clamp(engine().random().value(), 0.0f, 1.0f);
        const glm::vec2 showAt = posStart + (posEnd - posStart) * t;
        hideY = minDownPosStart + (minDownPosEnd - minDownPosStart) * t;
        if (!isMoving) {
            break;
        }
        if (++soundCounter % 3 == 0) {
            playLocationSetSound(location(), audioSource_.get(), &GarageSounds::racoonHideSound);
        }
        transform().setLocalPosition({showAt.x, hideY, 0.0f});
        tweens.moveLocalY(go, showAt.y, moveDur);
        co_await plat::WaitForSeconds{moveDur};
        co_await plat::WaitForSeconds{visibleDur};
        // A catch during the rise or the pause is seen here, so with the default durations the
        // sink starts at most about 0.4 + 1 = 1.4 s after the click.
        if (!isMoving) {
            break;
        }
        transform().setLocalPosition({showAt, 0.0f});
        tweens.moveLocalY(go, hideY, moveDur);
        co_await plat::WaitForSeconds{moveDur};
        co_await plat::WaitForSeconds{invisibleDur};
    }
    // Caught: it sinks out of sight once more, then it is done and goes at the end of the frame
    // (never from inside the tween's own callback).
    plat::TweenRef sink = tweens.moveLocalY(go, hideY, moveDur);
    co_await plat::WaitWhile{[sink] { return sink.isActive(); }};
    stoppedMovingCallback.invoke();
    engine().destroy(go);
}

void RaccoonMover::clicked() {
    if (!isMoving) {
        return;
    }
    // One finish: the click item's own.
    ItemDefClick::clicked();
    enableInteraction(false);
    isMoving = false;
}

} // namespace game
