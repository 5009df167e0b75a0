/*
 * Holds back the crowbar's placing until boxMoved has set the flag that the condition added here
 * reads.
 */
#include "locations/part2/fbi_storage/GunInBoxControl.h"

#include "interaction/drag/ItemDefDrag_2.h"

namespace game {

void GunInBoxControl::onStarted() {
    plat::Handle<GunInBoxControl> self(this);
    if (ItemDefDrag_2* bar = crowBar.get()) {
        bar->additionalConditionForPlacing.add([self] { return self && self->isBoxMoved_; });
    }
}

} // namespace game
