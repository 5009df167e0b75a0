/*
 * Two rules set at the start drive the vase: its part is accepted only after the glue is placed,
 * and taking the whole vase changes the niche's sprite to the empty one. Placing the part leads to
 * RegisterVasePartPlacement, which mends the picture and opens the vase to clicks.
 */
#include "locations/part3/going_home/VaseControl_GoingHome.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"

namespace game {

void VaseControl_GoingHome::onStarted() {
    plat::Handle<VaseControl_GoingHome> self(this);
    if (ItemDefDrag_2* part = _vasePart.get()) {
        part->additionalConditionForPlacing.add([self] {
            // With no glue item the condition is false, so the part is refused.
            const ItemDefDrag_2* glue = self ? self->_glue.get() : nullptr;
            return glue && glue->isPlaced();
        });
        part->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterVasePartPlacement();
            }
        });
    }
    if (ItemDefClick* vase = FF_Vase.get()) {
        vase->actionFinishedCallback.add([self] {
            if (plat::SpriteRenderer* sr = self ? self->_vase.get() : nullptr) {
                sr->setSprite(self->_emptyHole);
            }
        });
    }
}

void VaseControl_GoingHome::RegisterVasePartPlacement() {
    if (plat::SpriteRenderer* sr = _vase.get()) {
        sr->setSprite(_vaseFull);
    }
    setSpriteShown(FF_Vase, true); // drawn over the niche from now on, and flown to the bar
    if (ItemDefClick* vase = FF_Vase.get()) {
        vase->enableInteraction(true);
    }
}

} // namespace game
