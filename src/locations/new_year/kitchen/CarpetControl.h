#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

class ItemDefSwipe_2;

// The rolled carpet: each swipe shows its next picture, until the last.
class CarpetControl : public plat::Component {
public:
    plat::Handle<ItemDefSwipe_2> _carpetSwipable;
    plat::Handle<ItemDefSwipe_2> _swipeDetector;
    std::vector<plat::Handle<plat::SpriteRenderer>> _carpets;

    void onStarted() override;
    int swipeIndex() const { return _swipeIndex; }

private:
    void swiped();

    int _swipeIndex = 0;
    plat::Handle<plat::SpriteRenderer> _currentCarpet;
};

} // namespace game
