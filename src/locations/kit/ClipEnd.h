#pragma once

#include "platform/anim/TrackEntry.h"
#include "platform/routine/Routine.h"

namespace game {

// A routine's wait for a clip set on a track to play to its end, or to be replaced before it:
//   co_await clipEnd(sk.setAnimation(0, APPEAR, false));
// A clip the skeleton does not have (an empty entry, or none) does not hold the routine.
inline plat::WaitUntil clipEnd(plat::TrackEntryRef entry) {
    return plat::WaitUntil{
        [entry] { return !entry || entry->isEmpty() || entry->isComplete() || entry->hasEnded(); }};
}

} // namespace game
