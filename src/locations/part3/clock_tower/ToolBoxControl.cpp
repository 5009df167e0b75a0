/*
 * Each finished swipe brings out the tool at the current index, slides it to its destination and
 * makes it usable where it lands. The swipe count serves both as the index of the next tool and as
 * the test for the last one.
 */
#include "locations/part3/clock_tower/ToolBoxControl.h"

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ToolBoxControl::onStarted() {
    if (ItemDefSwipe_2* swipe = _swipeDetector.get()) {
        swipe->disableInteractionAtFinish = false; // one swipe per tool
        plat::Handle<ToolBoxControl> self(this);
        swipe->actionFinishedCallback.add([self] {
            if (self) {
                self->swiped();
            }
        });
    }
}

void ToolBoxControl::swiped() {
    const auto i = static_cast<std::size_t>(_swipeIndex);
    // An index past the end or an empty handle throws nothing, but the swipe is still counted.
    if (i < _swipableItems.size()) {
        if (ItemInter* tool = _swipableItems[i].ToolItemInter.get()) {
            plat::Handle<ItemInter> item(tool);
            // Switched on before the slide so the throw can be seen; interaction waits until it
            // lands.
            tool->gameObject().setActive(true);
            engine()
                .tweens()
                .moveLocal(tool->gameObject(), _swipableItems[i].SwipeDestination, THROW_TIME)
                .setEase(plat::Ease::Linear)
                .onComplete([item] {
                    if (ItemInter* t = item.get()) {
                        t->InitializeItem(t->location()); // its origin: where it landed
                        t->enableInteraction(true);
                    }
                });
        }
    }
    // Raised before the test below: with 3 tools it reads 1, 2, 3, and the flag turns true at 3.
    ++_swipeIndex;
    if (ItemDefSwipe_2* swipe = _swipeDetector.get()) {
        // Set inside the finish of the last swipe, which then switches the box off.
        swipe->disableInteractionAtFinish = _swipeIndex >= static_cast<int>(_swipableItems.size());
    }
}

} // namespace game
