/*
 * Adds a placing condition to the gloves' drag that reads the door object when called, so a
 * missing or inactive opened door refuses the gloves.
 */
#include "locations/part2/power_plant/GlovesControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/GameObject.h"

namespace game {

void GlovesControl::onStarted() {
    ItemDefDrag_2* g = gloves.get();
    if (!g) {
        return;
    }
    plat::Handle<GlovesControl> self(this);
    g->additionalConditionForPlacing.add(
        [self] { return self && self->boxDoorOpened && self->boxDoorOpened->activeSelf(); });
}

} // namespace game
