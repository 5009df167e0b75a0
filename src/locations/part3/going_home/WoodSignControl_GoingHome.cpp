/*
 * Placing is chained by conditions: the nail waits for the brick, the hammer waits for the nail.
 * The placed hammer then starts a back-and-forth swing whose steps count the blows, show the sign
 * and at the end let it be taken.
 */
#include "locations/part3/going_home/WoodSignControl_GoingHome.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void WoodSignControl_GoingHome::onStarted() {
    plat::Handle<WoodSignControl_GoingHome> self(this);
    if (ItemDefDrag_2* nail = _nail.get()) {
        nail->additionalConditionForPlacing.add([self] {
            const ItemMovedAfterSwiped* brick = self ? self->_woodBrick.get() : nullptr;
            return brick && brick->isPlaced();
        });
    }
    if (ItemDefDrag_2* hammer = _hammer.get()) {
        hammer->additionalConditionForPlacing.add([self] {
            const ItemDefDrag_2* nail = self ? self->_nail.get() : nullptr;
            return nail && nail->isPlaced();
        });
        hammer->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterHammerPlacement();
            }
        });
    }
}

void WoodSignControl_GoingHome::RegisterHammerPlacement() {
    // The swing carries all that follows, so without this object the sign is neither shown nor
    // enabled here.
    plat::GameObject* swing = _animHammer.get();
    if (!swing) {
        return;
    }
    swing->setActive(true);
    plat::Handle<WoodSignControl_GoingHome> self(this);
    engine()
        .tweens()
        .rotateLocal(*swing, {0.0f, 0.0f, SWING_ANGLE}, SWING_TIME)
        .setEase(plat::Ease::Linear)
        .setLoops(SWING_LOOPS, plat::LoopType::Yoyo)
        .onStepComplete([self] {
            if (!self) {
                return;
            }
            // Steps alternate, beginning with a blow: of the six legs, 1, 3 and 5 strike and 2, 4
            // and 6 swing back. That gives three hits in 1.2 seconds.
            const bool hit = self->_hitting;
            self->_hitting = !self->_hitting;
            if (hit) {
                ++self->_hits;
                SoundManager::PlaySound(self->_hammerHit, 1.0f);
            }
            // The first leg already makes this swap; later legs only ask for the same state again.
            setShown(self->_woodBrick, false);
            setShown(self->FF_Sign, true);
        })
        .onComplete([self] {
            if (!self) {
                return;
            }
            setShown(self->_animHammer, false);
            if (ItemDefClick* sign = self->FF_Sign.get()) {
                // Enabled only now, though the sign shows from the first blow.
                sign->enableInteraction(true);
            }
        });
}

} // namespace game
