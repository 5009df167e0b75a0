/*
 * Waits for the rag to finish its placing, then plays the cleaning sound and runs a MaskWipe with
 * the rag as its tool, reporting the end through OnCleanAnimationComplete.
 */
#include "locations/part3/clock_tower/EagleControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"

namespace game {

void EagleControl::onStarted() {
    if (ItemDefDrag_2* rag = _rag.get()) {
        plat::Handle<EagleControl> self(this);
        rag->actionFinishedCallback.add([self] {
            if (self) {
                self->clean();
            }
        });
    }
}

void EagleControl::clean() {
    ItemDefDrag_2* rag = _rag.get();
    if (!rag) {
        return;
    }
    SoundManager::PlaySound(_cleanFigureSound, 1.0f);
    plat::Handle<EagleControl> self(this);
    // The empty second argument means no callback per mask: the sound above plays once for the
    // whole wipe.
    MaskWipe{_animationStartPosition, _animationPath, _masks, MASK_REACH}.run(rag->gameObject(), {}, [self] {
        if (self) {
            self->OnCleanAnimationComplete.invoke();
        }
    });
}

} // namespace game
