#pragma once

#include "interaction/gestures/SwipeDirection.h"
#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Action.h"

#include <vector>

namespace game {

// Finished by a swipe in any of its directions; reports every swipe.
class ItemDefSwipe_2 : public ItemInter {
public:
    std::vector<SwipeDirection> swipeDirection;
    plat::AudioClipRef swipeSound;
    plat::Action<SwipeDirection> OnSwiped;

    void swiped(SwipeDirection dir) override;
    void playActionFinishedSound() override;
};

} // namespace game
