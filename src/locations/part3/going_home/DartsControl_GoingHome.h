#pragma once

#include "locations/part3/going_home/DartsSwipableItem_GoingHome.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ItemDefClick;
class ItemDefSwipe_2;

// The darts by the board: each swipe throws the next one; the board is taken once all have flown.
class DartsControl_GoingHome : public plat::Component {
public:
    static constexpr float FLIGHT_TIME = 0.3f;

    std::vector<DartsSwipableItem_GoingHome> _darts;
    plat::Handle<ItemDefClick> FF_Target;
    plat::Handle<ItemDefSwipe_2> _swipeDetector;
    int _swipeIndex = 0;

    void onStarted() override;
    void RegisterDratSwipe();
};

} // namespace game
