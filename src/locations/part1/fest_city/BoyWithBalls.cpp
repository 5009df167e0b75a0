/*
 * Counts the balloons dropped on the boy and, at the last one, lifts him off and reveals the hat.
 * Each drop arrives through activateItemFunctionality; the lift pairs a clip with a tween of the
 * same length, and the clip's completion event brings animEnded, which starts the hovering loop
 * and shows the hat.
 */
#include "locations/part1/fest_city/BoyWithBalls.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/fest_city/ItemRabbitHat.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void BoyWithBalls::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    ballCounter = 0;
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        plat::Handle<BoyWithBalls> self(this);
        completion_.set(sk, &plat::SkeletonAnimation::onComplete, [self](plat::TrackEntry& e) {
            if (BoyWithBalls* boy = self.get()) {
                boy->animEnded(e);
            }
        });
        sk->setAnimation(0, IDLE, true);
    }
    if (plat::GameObject* balls = ballParent.get()) {
        balls->setActive(true);
    }
    if (ItemRabbitHat* hat = rabbitHat.get()) {
        hat->gameObject().setActive(false);
    }
}

void BoyWithBalls::activateItemFunctionality() {
    if (ballCounter > TOTAL_BALLS_COUNT - 1) {
        return;
    }
    // Tests the old count, then adds one: the first three drops see 0, 1 and 2 and stop here, the
    // fourth sees 3 and goes on. A fifth finds 4 and is turned away above.
    if (ballCounter++ != TOTAL_BALLS_COUNT - 1) {
        return;
    }
    if (plat::GameObject* balls = ballParent.get()) {
        balls->setActive(false);
    }
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, MOVING_UP, false);
        // The stand-in's clip has no bones to lift him: the flight is his object's.
        engine()
            .tweens()
            .moveLocalY(sk->gameObject(), sk->transform().localPosition().y + flyHeight,
                        sk->animationDuration(MOVING_UP))
            .setEase(plat::Ease::InOutSine);
    }
    SoundManager::shared().PlaySound(audioSource_.get(), boyFlySound, false, 0.0f);
}

void BoyWithBalls::animEnded(plat::TrackEntry& entry) {
    // The looping idle clip completes too, at the end of each loop, so the name filters those out.
    if (entry.animationName() != MOVING_UP) {
        return;
    }
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, IDLING_UP, true);
    }
    completion_.reset();
    if (ItemRabbitHat* hat = rabbitHat.get()) {
        hat->gameObject().setActive(true);
    }
}

} // namespace game
