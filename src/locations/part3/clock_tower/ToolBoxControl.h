#pragma once

#include "locations/part3/clock_tower/ToolBoxSwipableItem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ItemDefSwipe_2;

// The tool box: each swipe throws the next tool out, ready to use; the last one switches it off.
class ToolBoxControl : public plat::Component {
public:
    static constexpr float THROW_TIME = 0.3f;

    plat::Handle<ItemDefSwipe_2> _swipeDetector;
    std::vector<ToolBoxSwipableItem> _swipableItems;

    int swipes() const { return _swipeIndex; }

    void onStarted() override;

private:
    void swiped();

    int _swipeIndex = 0;
};

} // namespace game
