#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

class ItemDefClick;
class ItemDefSwipe_2;

// The tear-off calendar: each swipe tears one page; the last page stays and can be found.
class CalendarControl_Kitchen : public plat::Component {
public:
    plat::Handle<ItemDefSwipe_2> _swipeDetector;
    std::vector<plat::Handle<plat::SpriteRenderer>> _calendarItems; // from the top
    plat::Handle<ItemDefClick> FindableCalendar;

    void onStarted() override;
    int swipeIndex() const { return _swipeIndex; }

private:
    void swiped();

    int _swipeIndex = 0;
};

} // namespace game
