#pragma once

#include "interaction/items/ItemDefClick.h"

#include <vector>

namespace game {

// A click item hidden behind something until a listed swipe moves it out.
class ItemWhoIsHiddenBeforeSwipe : public ItemDefClick {
public:
    std::vector<SwipeDirection> swipeDir;
    plat::Handle<plat::GameObject> destPosition;
    float moveDuration = 0.8f;
    plat::AudioClipRef swipeSound;
    bool isShown = false;

    void swiped(SwipeDirection dir) override;
    void clicked() override;
    void touchUp(bool isDragged) override { (void)isDragged; }
};

} // namespace game
