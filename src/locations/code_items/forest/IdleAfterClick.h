#pragma once

#include "locations/kit/ClipReactions.h"
namespace plat {
class SkeletonAnimation;
}

namespace game {

// The wood's small creatures: an idle clip from the start, a "click" clip on a click, and the idle
// loop again whenever the click ends.
class IdleAfterClick {
public:
    // The idle clip, looped or once, and the return to it after every click.
    void start(plat::SkeletonAnimation* sk, bool loopIdle);
    static void click(plat::SkeletonAnimation* sk);

private:
    ClipReactions clips_;
};

} // namespace game
