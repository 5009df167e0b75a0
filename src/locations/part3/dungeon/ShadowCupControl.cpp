/*
 * Shows the cup's shadow on the hook it hangs from and hides it when the cup is touched. cupHung
 * remembers the hook for cupTaken, and collecting the shadow sets a flag that cupHung checks on
 * later hangings.
 */
#include "locations/part3/dungeon/ShadowCupControl.h"

#include "interaction/drag/ItemDragToSlots.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part3/dungeon/ShadowCupHook.h"

namespace game {

void ShadowCupControl::onStarted() {
    plat::Handle<ShadowCupControl> self(this);
    if (ItemDragToSlots* cup = _cup.get()) {
        cup->actionFinishedCallback.add([self] {
            if (self) {
                self->cupHung();
            }
        });
        cup->onTouchedDown.add([self] {
            if (self) {
                self->cupTaken();
            }
        });
    }
    if (ItemDefClick* shadow = FF_Shadow.get()) {
        shadow->actionFinishedCallback.add([self] {
            if (self) {
                self->FF_collected = true;
            }
        });
    }
}

void ShadowCupControl::cupHung() {
    ItemDragToSlots* cup = _cup.get();
    // The cast gives null for a slot that is not a ShadowCupHook, and then no shadow is switched.
    _currentHook = cup ? dynamic_cast<ShadowCupHook*>(cup->curSlot()) : nullptr;
    ShadowCupHook* hook = _currentHook.get();
    // Only the hook of the collected shadow stays bare; other hooks still show theirs.
    if (hook && !(FF_collected && hook == FF_ParentHook.get())) {
        hook->EnableShadow(true);
    }
}

void ShadowCupControl::cupTaken() {
    if (ShadowCupHook* hook = _currentHook.get()) {
        hook->EnableShadow(false);
    }
}

} // namespace game
