/*
 * Turns a press on a scene object into OnClicked and lets its collider be switched on and off,
 * with an optional tint.
 */
#include "interaction/items/ClickCatcher.h"

#include "interaction/gestures/OnUITouchChecker.h"
#include "platform/scene/GameObject.h"

namespace game {

void ClickCatcher::Init() {
    isInit_ = true;
    col_ = gameObject().getComponent<plat::Collider2D>();
    sr_ = gameObject().getComponent<plat::SpriteRenderer>();
    hasSpriteRenderer_ = sr_.get() != nullptr;
    if (hasSpriteRenderer_) {
        originColor_ = sr_->color();
    }
}

void ClickCatcher::onStarted() {
    Init();
}

void ClickCatcher::enableInteraction(bool enable) {
    // This can be called before onStarted; without fetching the components here, the collider
    // would still be unset and stay unswitched.
    if (!isInit_) {
        Init();
    }
    if (plat::SpriteRenderer* r = sr_.get(); r && changeDisableStateColor) {
        r->setColor(enable ? originColor_ : disableStateColor);
    }
    if (plat::Collider2D* c = col_.get()) {
        c->setEnabled(enable);
    }
}

bool ClickCatcher::IsOpenForBack() const {
    const plat::Collider2D* c = col_.get();
    // Without a collider it never counts as open.
    return closesOnBack && isActiveAndEnabled() && c && c->isActiveAndEnabled();
}

void ClickCatcher::onPointerDown() {
    // A press that lands on UI above the object is ignored.
    if (!OnUITouchChecker::IsPointerOverUIObject()) {
        OnClicked.invoke();
    }
}

} // namespace game
