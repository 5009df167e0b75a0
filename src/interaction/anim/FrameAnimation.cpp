/*
 * Steps a sprite renderer through frames on a timer. ind_ is the next frame to show, not the one
 * on screen, and every start, stop and finish goes through isStopped_.
 */
#include "interaction/anim/FrameAnimation.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace game {

void FrameAnimation::StartAnim() {
    isStopped_ = false;
    // A finished non-looping animation stands past its last frame: it plays again from the first.
    if (ind_ < 0 || ind_ >= static_cast<int>(frames.size())) {
        ind_ = 0;
    }
}

void FrameAnimation::StopAnim() {
    isStopped_ = true;
}

void FrameAnimation::onStarted() {
    sr_ = gameObject().getComponent<plat::SpriteRenderer>();
    if (!isPlayingOnStart) {
        isStopped_ = true;
    }
}

void FrameAnimation::onFrame() {
    if (isStopped_) {
        return;
    }
    const int count = static_cast<int>(frames.size());
    // Time past the interval is dropped, not carried over: with 0.04 s frames and a 0.1 s
    // interval, sprites change every 0.12 s.
    if (timer_ >= timeInterval) {
        if (ind_ >= 0 && ind_ < count) {
            if (plat::SpriteRenderer* sr = sr_.get()) {
                sr->setSprite(frames[static_cast<std::size_t>(ind_)]);
            }
        }
        ++ind_;
        // Without looping, ind_ stays at count, which is how StartAnim knows to rewind.
        if (ind_ >= count) {
            if (isLooping) {
                ind_ = 0;
            }
            isStopped_ = !isLooping;
        }
        timer_ = 0.0f;
    }
    timer_ += engine().time().deltaTime();
}

} // namespace game
