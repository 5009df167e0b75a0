#pragma once

#include "interaction/items/ClickCatcher.h"
#include "platform/scene/Handle.h"

namespace game {

// A fight button that is off for its refill after each use; its refill bar rises over it
// meanwhile, so the player sees how long is left.
class HitButtonForBattle : public ClickCatcher {
public:
    plat::Handle<plat::GameObject> progressMask;
    float progressUpperPos = 0.0f; // the bar's local y when full

    void onStarted() override;
    void DisableInteractionAndStartProgress(float seconds);
    // Off for good: a refill under way does not switch it back on.
    void Lock();
    bool isRefilling() const;
};

} // namespace game
