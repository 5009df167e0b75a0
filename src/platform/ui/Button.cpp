/*
 * Keeps the button's tint in step with its flags and turns pointer events into clicks. Changes to
 * the flags or colours made here end in applyTint(), which works out the tint afresh.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace plat {

void Button::setInteractable(bool on) {
    interactable_ = on;
    applyTint();
}

bool Button::isInteractable() const {
    return interactable_ && CanvasGroup::interactableAt(gameObject());
}

Graphic* Button::targetGraphic() const {
    if (Graphic* g = target_.get()) {
        return g;
    }
    // Reached when no target was set or its handle no longer resolves; the result may be null.
    return gameObject().getComponent<Graphic>();
}

void Button::setColors(Color normal, Color pressed, Color disabled) {
    normal_ = normal;
    pressedColor_ = pressed;
    disabled_ = disabled;
    applyTint();
}

void Button::applyTint() {
    if (Graphic* g = targetGraphic()) {
        // Disabled wins over pressed, so a held button shows the disabled colour once interaction
        // is off.
        g->setTint(!isInteractable() ? disabled_ : pressed_ ? pressedColor_ : normal_);
    }
}

void Button::click() {
    if (!isInteractable() || !isActiveAndEnabled()) {
        return;
    }
    onClick.invoke();
    clicked.invoke();
}

void Button::onPointerPressed(const PointerEventData&) {
    pressed_ = isInteractable();
    applyTint();
}

void Button::onPointerReleased(const PointerEventData&) {
    pressed_ = false;
    applyTint();
}

void Button::onPointerClick(const PointerEventData&) {
    click();
}

void Button::onDisabled() {
    // A button disabled while held would otherwise still look pressed when enabled again.
    pressed_ = false;
    applyTint();
}

} // namespace plat
