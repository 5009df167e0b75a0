/*
 * Hides the calendar's pages one by one from the front of the list, and hands the last one over to
 * be found.
 */
#include "locations/new_year/kitchen/CalendarControl_Kitchen.h"

#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void CalendarControl_Kitchen::onStarted() {
    plat::Handle<CalendarControl_Kitchen> self(this);
    if (ItemDefSwipe_2* d = _swipeDetector.get()) {
        d->actionFinishedCallback.add([self] {
            if (self) {
                self->swiped();
            }
        });
    }
}

void CalendarControl_Kitchen::swiped() {
    const int pages = static_cast<int>(_calendarItems.size());
    if (_swipeIndex + 1 >= pages) {
        return; // the last page is never torn
    }
    if (plat::SpriteRenderer* page = _calendarItems[static_cast<std::size_t>(_swipeIndex)].get()) {
        page->gameObject().setActive(false);
    }
    ++_swipeIndex;
    // With three pages, the first swipe hides page 0 and the second page 1, which makes the index
    // 2 and ends the tearing. The flag is set along with the lock because the scene cleared it to
    // let the detector take repeated swipes.
    if (pages == _swipeIndex + 1) {
        if (ItemDefSwipe_2* d = _swipeDetector.get()) {
            d->disableInteractionAtFinish = true;
            d->enableInteraction(false);
        }
        if (ItemDefClick* f = FindableCalendar.get()) {
            f->enableInteraction(true);
        }
    }
}

} // namespace game
