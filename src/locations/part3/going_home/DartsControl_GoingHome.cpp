/*
 * Turns finished swipes into dart throws: the swipe item's finish callback leads to
 * RegisterDratSwipe, which sends the dart at _swipeIndex to its point on the board. Once the index
 * reaches the dart count, the swipe area is switched off and the board becomes clickable.
 */
#include "locations/part3/going_home/DartsControl_GoingHome.h"

#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

#include <string>

namespace game {

void DartsControl_GoingHome::onStarted() {
    if (ItemDefSwipe_2* swipe = _swipeDetector.get()) {
        plat::Handle<DartsControl_GoingHome> self(this);
        swipe->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterDratSwipe();
            }
        });
    }
}

void DartsControl_GoingHome::RegisterDratSwipe() {
    const int count = static_cast<int>(_darts.size());
    if (_swipeIndex >= count) {
        return; // the area is off by now; nothing flies twice
    }
    const DartsSwipableItem_GoingHome& dart = _darts[static_cast<std::size_t>(_swipeIndex)];
    // Advances even when the dart's object is gone, so an empty handle cannot hold the board back.
    // With three darts the third swipe leaves the index at 3, equal to count, and the code below
    // runs on.
    ++_swipeIndex;
    if (plat::GameObject* go = dart.Dart.get()) {
        engine().tweens().moveLocal(*go, dart.SwipeDestination, FLIGHT_TIME).setEase(plat::Ease::Linear);
    }
    plat::Log::line("Swipe index " + std::to_string(_swipeIndex));
    plat::Log::line("Swipe index count" + std::to_string(count));
    if (_swipeIndex < count) {
        return;
    }
    if (ItemDefSwipe_2* swipe = _swipeDetector.get()) {
        swipe->disableInteractionAtFinish = true;
        swipe->enableInteraction(false);
    }
    if (ItemDefClick* target = FF_Target.get()) {
        target->enableInteraction(true);
    }
}

} // namespace game
