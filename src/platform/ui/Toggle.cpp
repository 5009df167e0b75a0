/*
 * Keeps an on/off state in step with its graphic and its group. Clicks and both setters end in
 * apply(), which settles the final value, updates the graphic, tells the group and only then
 * notifies, so a listener finds the other toggles already switched off.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

namespace plat {

void Toggle::setIsOn(bool on) {
    apply(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    apply(on, false);
}

void Toggle::apply(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    // The request turns back into on, so changed comes out false and no event is sent.
    if (!on && isOn_ && g && !g->allowSwitchOff() && g->activeToggle() == this) {
        on = true; // the group keeps one on
    }
    const bool changed = on != isOn_;
    isOn_ = on;
    if (Graphic* gr = graphic_.get()) {
        gr->setEnabled(isOn_);
    }
    if (on && g) {
        g->notifyToggleOn(*this);
    }
    if (changed && notify) {
        onValueChanged.invoke(isOn_);
        valueChanged.invoke(isOn_);
    }
}

void Toggle::setGraphic(Graphic* g) {
    graphic_ = g;
    if (g) {
        g->setEnabled(isOn_);
    }
}

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) {
        // Leaving the old group first keeps this toggle from being listed in two groups at once.
        old->remove(*this);
    }
    group_ = group;
    if (group) {
        group->add(*this);
        if (isOn_) {
            group->notifyToggleOn(*this);
        }
    }
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (interactable_ && CanvasGroup::interactableAt(gameObject())) {
        setIsOn(!isOn_);
    }
}

} // namespace plat
