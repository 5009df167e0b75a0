/*
 * Waits for both wing drags to finish, in either order, and then makes the angel touchable.
 */
#include "locations/new_year/living_room/AngelControl_NYLivingroom.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"

namespace game {

void AngelControl_NYLivingroom::onStarted() {
    // The callbacks keep a handle, tested before use, because a drag may finish after this
    // component is gone.
    plat::Handle<AngelControl_NYLivingroom> self(this);
    ItemDefDrag_2* wings[2] = {_leftWing.get(), _rightWing.get()};
    for (int k = 0; k < 2; ++k) {
        if (wings[k]) {
            wings[k]->actionFinishedCallback.add([self, k] {
                if (self) {
                    self->_wingOn[k] = true;
                    self->RegisterWingPlacement();
                }
            });
        }
    }
}

void AngelControl_NYLivingroom::RegisterWingPlacement() {
    // One flag alone, as in {true, false}, changes nothing yet.
    if (_wingOn[0] && _wingOn[1]) {
        if (ItemDefClick* angel = FF_Angle.get()) {
            angel->enableInteraction(true);
        }
    }
}

} // namespace game
