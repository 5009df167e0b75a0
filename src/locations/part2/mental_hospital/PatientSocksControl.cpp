/*
 * Drives the patient's endless walk with one looping tween sequence, whose callbacks turn him,
 * count the walks and choose his clip. A click during a socks walk kills the sequence and offers
 * the socks. Collecting them finishes the interrupted walk with a separate tween, whose completion
 * builds the sequence anew.
 */
#include "locations/part2/mental_hospital/PatientSocksControl.h"

#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace game {

void PatientSocksControl::onStarted() {
    setShown(socks, false);
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        animTr_ = &sk->gameObject();
    }
    startMoving();
}

// All three run on the tween manager and move or animate him, so they are stopped together with
// the component.
void PatientSocksControl::onDestroyed() {
    movingSeq_.kill();
    resume_.kill();
    walkAgain_.kill();
}

void PatientSocksControl::play(const char* clip) {
    playClip(skAnim, clip, true);
}

void PatientSocksControl::startMoving() {
    plat::GameObject* tr = animTr_.get();
    if (!tr) {
        return;
    }
    auto& tweens = engine().tweens();
    plat::Handle<PatientSocksControl> self(this);
    // Wraps a method as a sequence callback that looks the component up through its handle each
    // time, and skips the call if it is gone.
    const auto step = [self](void (PatientSocksControl::*fn)()) {
        return [self, fn] {
            if (PatientSocksControl* c = self.get()) {
                (c->*fn)();
            }
        };
    };
    movingSeq_ = tweens.sequence(*tr);
    movingSeq_.appendInterval(START_WAIT)
        .appendCallback(step(&PatientSocksControl::startFromLeft))
        .append(tweens.moveLocalX(*tr, rightX, moveDuration).setEase(plat::Ease::Linear))
        .appendCallback(step(&PatientSocksControl::endOnRight))
        .appendInterval(END_WAIT)
        .appendCallback(step(&PatientSocksControl::startFromRight))
        .append(tweens.moveLocalX(*tr, leftX, moveDuration).setEase(plat::Ease::Linear))
        .appendCallback(step(&PatientSocksControl::endOnLeft))
        .appendInterval(END_WAIT);
    // Loops without end; only a click on him in socks or his destruction kills it.
    movingSeq_.setLoops(-1, plat::LoopType::Restart);
}

void PatientSocksControl::startWalk(bool towardsRight) {
    if (plat::GameObject* tr = animTr_.get()) {
        glm::vec3 s = tr->transform().localScale();
        // The sign of the x scale is his facing, positive to the right. Taking the absolute value
        // first keeps his size and makes repeated calls harmless. socksCollected reads the same
        // sign back.
        s.x = towardsRight ? std::abs(s.x) : -std::abs(s.x);
        tr->transform().setLocalScale(s);
    }
    ++socksMoveCounter_;
    // Walks 3, 6, 9 and so on are in socks until they are collected. The flag holds through the
    // wait at the end of a walk, so he can still be stopped there.
    hasSocks_ = socksMoveCounter_ % 3 == 0 && !isSocksCollected_;
    play(hasSocks_ ? WALK_SOCKS : WALK_NO_SOCKS);
}

void PatientSocksControl::startFromLeft() {
    startWalk(true);
}

void PatientSocksControl::startFromRight() {
    startWalk(false);
}

void PatientSocksControl::endOnRight() {
    play(IDLE_SOCKS);
}

void PatientSocksControl::endOnLeft() {
    play(IDLE_SOCKS);
}

void PatientSocksControl::patientClicked() {
    if (!hasSocks_) {
        return;
    }
    if (ClickCatcher* c = patientClicker.get()) {
        c->enableInteraction(false);
    }
    // Stops him where he stands; socksCollected later works out the rest of the walk from that
    // position.
    movingSeq_.kill();
    play(IDLE_SOCKS);
    setShown(socks, true);
    setSpriteShown(socks, false); // he wears them: his clip draws them
}

void PatientSocksControl::socksCollected() {
    hasSocks_ = false;
    isSocksCollected_ = true;
    play(IDLE_NO_SOCKS);
    setSpriteShown(socks, true);
    plat::GameObject* tr = animTr_.get();
    if (!tr) {
        return;
    }
    // The rest of the walk he was stopped in, then his round again from its start.
    const float x = tr->transform().localPosition().x;
    const bool towardsRight = tr->transform().localScale().x > 0.0f;
    const float span = rightX - leftX;
    // Share of the walk still ahead, which keeps his speed unchanged. From -4 to 6, stopped at 1
    // heading right, it is 5 / 10 = 0.5, so a 4 second walk has 2 seconds left. Stopped at the
    // very end it is 0 and MIN_DURATION takes over. Equal ends would divide by zero, hence the
    // check.
    const float rest = span == 0.0f ? 0.0f : (towardsRight ? rightX - x : x - leftX) / span;
    auto& tweens = engine().tweens();
    plat::Handle<PatientSocksControl> self(this);
    resume_ =
        tweens.moveLocalX(*tr, towardsRight ? rightX : leftX, std::max(MIN_DURATION, moveDuration * rest))
            .setDelay(RESUME_DELAY)
            .setEase(plat::Ease::Linear)
            .onComplete([self] {
                if (self) {
                    self->startMoving();
                }
            });
    // Holds the idle clip for the same delay as the move, so his legs start when he does.
    walkAgain_ = tweens
                     .delayedCall(*tr, RESUME_DELAY,
                                  [self] {
                                      if (self) {
                                          self->play(WALK_NO_SOCKS);
                                      }
                                  })
                     .setUpdate(true);
}

} // namespace game
