#pragma once

namespace plat {
class SkeletonAnimation;
}

namespace game {

// The wood's small creatures: an idle clip from the start, a "click" clip on a click, and the idle
// loop again whenever the click ends.
class IdleAfterClick {
public:
    // The idle clip, looped or once; the return to idle is hooked up the first time only.
    void start(plat::SkeletonAnimation* sk, bool loopIdle);
    static void click(plat::SkeletonAnimation* sk);

private:
    bool subscribed_ = false;
};

} // namespace game
