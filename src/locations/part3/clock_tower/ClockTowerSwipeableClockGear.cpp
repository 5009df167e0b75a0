/*
 * Ties a swipe detector to the gear: when the swipe finishes, the gear slides to its destination
 * and becomes draggable once it has arrived.
 */
#include "locations/part3/clock_tower/ClockTowerSwipeableClockGear.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ClockTowerSwipeableClockGear::Init() {
    if (ItemDefSwipe_2* swipe = GearSwipeDetector.get()) {
        plat::Handle<ClockTowerSwipeableClockGear> self(this);
        swipe->actionFinishedCallback.add([self] {
            if (self) {
                self->Swiped();
            }
        });
    }
    // The base setup runs whether or not a swipe detector is set.
    ClockTowerClockGear::Init();
}

void ClockTowerSwipeableClockGear::Swiped() {
    ItemDefDrag_2* drag = GearDrag.get();
    if (!drag) {
        return;
    }
    // Checked again when the slide ends, as the gear may be gone by then; dragging is enabled
    // there and not at the swipe.
    plat::Handle<ItemDefDrag_2> gear(drag);
    engine()
        .tweens()
        .moveLocal(drag->gameObject(), _gearSwipeDestinationPos, _swipeDuration)
        .setEase(_ease)
        .onComplete([gear] {
            if (ItemDefDrag_2* g = gear.get()) {
                g->InitializeItem(g->location()); // its origin: where it was uncovered
                g->enableInteraction(true);
            }
        });
}

} // namespace game
