/*
 * Turns the wheel and its back wheel by tween on a vertical swipe. The seats' rotation updates are
 * switched on for the length of the turn and off again in the tween's completion.
 */
#include "locations/part1/fest_city/ItemWheel.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/fest_city/Seat.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemWheel::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    enableInteraction(true);
    transform().setEulerAngles({0.0f, 0.0f, initialRotation});
}

void ItemWheel::updateSeats(bool update) {
    for (auto& s : seats) {
        if (Seat* seat = s.get()) {
            seat->updateRotation(update);
        }
    }
}

void ItemWheel::swiped(SwipeDirection dir) {
    float turn = 0.0f;
    if (dir == SwipeDirection::down) {
        turn = -TURN_ANGLE;
    } else if (dir == SwipeDirection::up) {
        turn = TURN_ANGLE;
    } else {
        // Sideways swipes leave the wheel, its seats and any turn in progress as they are.
        return;
    }
    // Measured from the present angle, not from the last target: an upward swipe at 30 degrees
    // aims for 110, and another one caught at 70 aims for 150.
    const glm::vec3 target{0.0f, 0.0f, transform().eulerAngles().z + turn};
    auto& tweens = engine().tweens();
    // Old turns are removed first, so two tweens never pull the same wheel to different angles.
    tweens.killTweensOf(gameObject());
    plat::GameObject* back = backWheel.get();
    if (back) {
        tweens.killTweensOf(*back);
    }
    updateSeats(true);
    plat::Handle<ItemWheel> self(this);
    tweens.rotate(gameObject(), target, TURN_DURATION).onComplete([self] {
        if (ItemWheel* wheel = self.get()) {
            wheel->updateSeats(false);
        }
    });
    if (back) {
        tweens.rotate(*back, target, TURN_DURATION);
    }
    SoundManager::shared().PlaySound(audioSource_.get(), wheelCirclingSound, false, 0.0f);
}

} // namespace game
