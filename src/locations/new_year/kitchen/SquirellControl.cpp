/*
 * Moves the squirrel between two points until the window is open, then seats it and lets it accept
 * the nut. start() hooks up the nut and, after a two-second delay, hands over to run(), which does
 * the movement. The two sides meet in _canGiveNut: run() sets it once the squirrel has sat down,
 * and the nut's placing condition reads it.
 */
#include "locations/new_year/kitchen/SquirellControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

const char* SquirellControl::nameOf(SquirellAnimNames n) {
    switch (n) {
    case SquirellAnimNames::running:
        return "running";
    case SquirellAnimNames::idle:
        return "idle";
    case SquirellAnimNames::idle_2:
        return "idle_2";
    }
    return "idle";
}

void SquirellControl::onStarted() {
    startRoutine(start());
}

void SquirellControl::loop(SquirellAnimNames clip) {
    if (plat::SkeletonAnimation* sk = _squirell.get()) {
        sk->setAnimation(0, nameOf(clip), true);
    }
}

plat::Routine SquirellControl::start() {
    plat::Handle<SquirellControl> self(this);
    if (ItemDefDrag_2* nut = _squirellNut.get()) {
        nut->additionalConditionForPlacing.add([self] { return self && self->_canGiveNut; });
        nut->actionFinishedCallback.add([self] {
            if (self) {
                self->loop(SquirellAnimNames::idle_2);
            }
        });
    }
    co_await plat::WaitForSeconds{2.0f};
    loop(SquirellAnimNames::running);
    startRoutine(run());
}

plat::Routine SquirellControl::run() {
    plat::SkeletonAnimation* sk = _squirell.get();
    if (!sk) {
        co_return;
    }
    // The skeleton can disappear during a wait, so it is held by handle and checked again after
    // each one.
    plat::Handle<plat::SkeletonAnimation> skRef(sk);
    const glm::vec3 startAt = sk->gameObject().transform().localPosition();
    const glm::vec2 start{startAt.x, startAt.y};
    bool toDest = true;
    while (skRef) {
        plat::GameObject& body = skRef->gameObject();
        // The window is looked at only between legs. Opened just after a leg begins, it is noticed
        // after the rest of the 2-second run and the 2-second pause, almost 4 seconds later.
        ItemMovedAfterSwiped* window = _window.get();
        if (window && window->isPlaced()) {
            auto sit = engine().tweens().moveLocal(body, {_sittingPos, 0.0f}, RUN_DURATION);
            sit.setEase(plat::Ease::Linear);
            co_await sit.completion();
            if (!skRef) {
                co_return;
            }
            // Earlier turns may have left x negative, so the facing is set outright, not flipped.
            glm::vec3 s = body.transform().localScale();
            body.transform().setLocalScale({1.0f, s.y, s.z});
            loop(SquirellAnimNames::idle);
            _canGiveNut = true;
            co_return;
        }
        auto leg = engine().tweens().moveLocal(body, {toDest ? _destPos : start, 0.0f}, RUN_DURATION);
        leg.setEase(plat::Ease::Linear);
        co_await leg.completion();
        if (!skRef) {
            co_return;
        }
        toDest = !toDest;
        // Mirrors the sprite for the way back: from a scale of 1, x goes to -1, then to 1 again.
        glm::vec3 s = skRef->gameObject().transform().localScale();
        skRef->gameObject().transform().setLocalScale({-s.x, s.y, s.z});
        co_await plat::WaitForSeconds{PAUSE};
    }
}

} // namespace game
