/*
 * Runs one tangram piece on top of the base drag item. Touching, placing and missing call the base
 * and report to listeners through the three actions, while isPlacedToTarget_ records whether the
 * piece lies in its slot. The piece can also fly home or into its slot by tween, and then the flag
 * changes only once the tween completes.
 */
#include "locations/part2/bunker/TanShape.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void TanShape::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    dest_ = destPosTransform;
    showDest(false);
}

void TanShape::showDest(bool show) {
    if (plat::GameObject* d = dest_.get()) {
        d->setActive(show);
    }
}

void TanShape::touchDown() {
    ItemDefDrag_2::touchDown();
    // Told before the flag is cleared: the listener frees the slot only if the piece was still
    // lying in it.
    onShapeTouched.invoke(this);
    isPlacedToTarget_ = false;
}

void TanShape::dragged(glm::vec3 mouseWorldPos) {
    ItemDefDrag_2::dragged(mouseWorldPos);
    plat::GameObject* d = destPosTransform.get();
    // The slot's marker shows only while the piece is within placingAreaRadius of it.
    showDest(d && isInsidePlaceableArea(&d->transform(), placingAreaRadius));
}

void TanShape::touchUp(bool isDragged) {
    ItemDefDrag_2::touchUp(isDragged);
    showDest(false);
}

void TanShape::touchUpInsideDestArea(plat::Transform* targetTr) {
    onShapePlaced.invoke(this);
    ItemDefDrag_2::touchUpInsideDestArea(targetTr);
    isPlacedToTarget_ = true;
}

void TanShape::touchUpOutsideDestPlace() {
    onShapePlacedOutside.invoke(this);
    ItemDefDrag_2::touchUpOutsideDestPlace();
    isPlacedToTarget_ = false;
}

void TanShape::actionFinished() {
    ItemDefDrag_2::actionFinished();
    enableInteraction(true); // a piece in its slot can be lifted again
}

void TanShape::moveToOriginPosition() {
    auto& tweens = engine().tweens();
    // Older tweens go first, or two would pull at the same position and scale.
    tweens.killTweensOf(gameObject());
    tweens.move(gameObject(), originPos(), BACK_DURATION);
    plat::Handle<TanShape> self(this);
    tweens.scale(gameObject(), {originScale(), 0.0f}, BACK_DURATION).onComplete([self] {
        if (self) {
            self->isPlacedToTarget_ = false;
        }
    });
}

void TanShape::moveToDestinationPosition(float delay) {
    // Without a target the piece stays put and onShapePlaced is not told.
    plat::GameObject* d = destPosTransform.get();
    if (!d) {
        return;
    }
    auto& tweens = engine().tweens();
    tweens.killTweensOf(gameObject());
    plat::Handle<TanShape> self(this);
    tweens.move(gameObject(), d->transform().position(), TO_SLOT_DURATION).setDelay(delay).onComplete([self] {
        if (self) {
            self->onShapePlaced.invoke(self.get());
            self->isPlacedToTarget_ = true;
        }
    });
    tweens.scale(gameObject(), transform().localScale() * destScaleFactor, TO_SLOT_DURATION);
}

} // namespace game
