/*
 * Links three items in order: the lid swiped off lets the dry brush be placed, that placing dips
 * the purple brush and then enables it, and placing the purple brush opens the bell's masks
 * through MaskWipe. Two events report the swiped lid and the finished painting.
 */
#include "locations/part3/clock_tower/PaintControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

#include <memory>

namespace game {

void PaintControl::onStarted() {
    plat::Handle<PaintControl> self(this);
    if (ItemDefSwipe_2* lid = _paintCover.get()) {
        lid->actionFinishedCallback.add([self] {
            if (self) {
                self->lidSwiped();
            }
        });
    }
    if (ItemDefDrag_2* brush = _brush.get()) {
        brush->actionFinishedCallback.add([self] {
            if (self) {
                self->brushDipped();
            }
        });
        // The condition also fails when this component or the lid is missing.
        brush->additionalConditionForPlacing.add([self] {
            const ItemDefSwipe_2* lid = self ? self->_paintCover.get() : nullptr;
            return lid && lid->isPlaced();
        });
    }
    if (ItemDefDrag_2* purple = _purpleBrush.get()) {
        purple->actionFinishedCallback.add([self] {
            if (self) {
                self->bellPainted();
            }
        });
    }
}

void PaintControl::lidSwiped() {
    if (ItemDefSwipe_2* lid = _paintCover.get()) {
        engine().tweens().moveLocal(lid->gameObject(), _paintCoverTargetPos, LID_TIME);
        lid->enableInteraction(false);
    }
    // Invoked as the lid starts to slide, not when it arrives.
    OnPaintSwipeComplete.invoke();
}

// The brush that moves here is the purple one, not the dry one just placed.
void PaintControl::brushDipped() {
    ItemDefDrag_2* purple = _purpleBrush.get();
    if (!purple) {
        return;
    }
    plat::Handle<PaintControl> self(this);
    plat::Handle<ItemDefDrag_2> brush(purple);
    // Shared because an int captured by value could not be changed in the callback. It reads 0, 1,
    // 2, 3 over the four legs, so the sound plays at 0 and 2.
    auto legs = std::make_shared<int>(0);
    const float y = purple->gameObject().transform().localPosition().y;
    // From y = 1.0 the brush goes to 0.6 and back twice, 0.4 s in all; the even number of legs
    // brings it back to where it began before it is enabled.
    engine()
        .tweens()
        .moveLocalY(purple->gameObject(), y - DIP_DEPTH, DIP_TIME)
        .setLoops(DIP_LEGS, plat::LoopType::Yoyo)
        .onStepComplete([self, legs] {
            // Every other leg ends down in the paint.
            if (self && (*legs)++ % 2 == 0) {
                SoundManager::PlaySound(self->_brushInPaint, 1.0f);
            }
        })
        .onComplete([brush] {
            if (ItemDefDrag_2* b = brush.get()) {
                b->enableInteraction(true);
            }
        });
}

void PaintControl::bellPainted() {
    ItemDefDrag_2* purple = _purpleBrush.get();
    if (!purple) {
        return;
    }
    plat::Handle<PaintControl> self(this);
    // The painting sound plays again at each mask's waypoint.
    MaskWipe{_animationStartPosition, _animationPath, _masks, MASK_REACH}.run(
        purple->gameObject(),
        [self](int) {
            if (self) {
                SoundManager::PlaySound(self->_paintBellSound, 1.0f);
            }
        },
        [self] {
            if (self) {
                self->OnPaintAnimationComplete.invoke();
            }
        });
}

} // namespace game
