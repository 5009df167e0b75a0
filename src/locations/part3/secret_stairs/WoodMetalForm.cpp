/*
 * Ties a metal form's scale and slot shadow to the events of its drag. Touching down shows the
 * shadow, touching up hides it, and a finished drag sets the scale to 1. Sending the form back
 * restores the scale recorded at start, so the start must have run first.
 */
#include "locations/part3/secret_stairs/WoodMetalForm.h"

#include "interaction/drag/DragSlot.h"
#include "locations/part3/secret_stairs/IronFormDragToSlots.h"
#include "platform/scene/GameObject.h"

namespace game {

std::optional<plat::Sprite> WoodMetalForm::GetShadowSprite() const {
    const plat::SpriteRenderer* shadow = _shadowClone.get();
    return shadow ? shadow->sprite() : std::nullopt;
}

void WoodMetalForm::onStarted() {
    _initialScale = transform().localScale();
    IronFormDragToSlots* drag = _metalDragComponent.get();
    if (!drag) {
        return;
    }
    plat::Handle<WoodMetalForm> self(this);
    drag->actionFinishedCallback.add([self] {
        if (self) {
            self->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        }
    });
    drag->onTouchedDown.add([self] {
        // An occupied slot shows no shadow, and neither does a form without a slot.
        if (DragSlot* slot = self ? self->_dragSlot.get() : nullptr; slot && !slot->item) {
            self->showShadow(true);
        }
    });
    drag->onTouchedUp.add([self] {
        if (self) {
            self->showShadow(false);
        }
    });
}

void WoodMetalForm::showShadow(bool show) {
    if (plat::SpriteRenderer* shadow = _shadowClone.get()) {
        shadow->gameObject().setActive(show);
    }
}

void WoodMetalForm::ReturnToInitialPos() {
    transform().setLocalScale(_initialScale);
    if (IronFormDragToSlots* drag = _metalDragComponent.get()) {
        drag->ReturnOnInitialPlace();
    }
}

} // namespace game
