/*
 * Both parts report to the same Check, which acts only when it finds cover and handle placed
 * together, so the order of the two drops does not matter.
 */
#include "locations/part3/going_home/SwordControl_GoingHome.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"

namespace game {

void SwordControl_GoingHome::onStarted() {
    plat::Handle<SwordControl_GoingHome> self(this);
    for (ItemDefDrag_2* part : {_cover.get(), _handle.get()}) {
        if (part) {
            part->actionFinishedCallback.add([self] {
                if (self) {
                    self->Check();
                }
            });
        }
    }
}

void SwordControl_GoingHome::Check() {
    const ItemDefDrag_2* cover = _cover.get();
    const ItemDefDrag_2* handle = _handle.get();
    // A part that is not there counts as not placed, and the sword then stays as it was.
    if (!cover || !handle || !cover->isPlaced() || !handle->isPlaced()) {
        return;
    }
    SoundManager::PlaySound(_sword, 1.0f);
    if (ItemDefClick* sword = FF_Sword.get()) {
        sword->enableInteraction(true);
    }
}

} // namespace game
