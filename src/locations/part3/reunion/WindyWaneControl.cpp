/*
 * Switches between two pictures of the rooster on the drag item's events. Touching it down and its
 * return after a failed drop go through held, which shows one and hides the other; finishing hides
 * both.
 */
#include "locations/part3/reunion/WindyWaneControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/kit/SceneRefs.h"

namespace game::Part_3::_13_Reunion {

void WindyWaneControl::held(bool inHand) {
    setSpriteShown(roostDrag, inHand);
    setShown(roostOnGround, !inHand);
}

void WindyWaneControl::onStarted() {
    ItemDefDrag_2* drag = roostDrag.get();
    if (!drag) {
        return;
    }
    plat::Handle<WindyWaneControl> self(this);
    drag->onTouchedDown.add([self] {
        if (self) {
            self->held(true);
        }
    });
    drag->onMovedBackAfterOutsidePlaced.add([self] {
        if (self) {
            self->held(false);
        }
    });
    drag->actionFinishedCallback.add([self] {
        if (self) {
            setSpriteShown(self->roostDrag, false);
            setShown(self->roostOnGround, false);
        }
    });
    // Hidden here as well as directly below, so the held picture ends up hidden whether the drag
    // initializes before or after this component starts.
    drag->onInitialized.add([self] {
        if (self) {
            setSpriteShown(self->roostDrag, false);
        }
    });
    setSpriteShown(roostDrag, false);
}

} // namespace game::Part_3::_13_Reunion
