/*
 * Takes the axe through three stages: shown but locked, found and unlocked, then used. The used
 * stage comes from the axe's own finished action, which sets the flag before telling listeners.
 */
#include "locations/part3/stone_house/AxeFindable.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/GameObject.h"

namespace game {

void AxeFindable::InitItem() {
    if (plat::GameObject* log = _bucket.get()) {
        log->setActive(true);
    }
    if (ItemDefDrag_2* axe = _axeWood.get()) {
        axe->enableInteraction(false);
    }
    gameObject().setActive(true);
    _isInited = true;
}

void AxeFindable::OnItemFound() {
    _onItemFound.invoke();
    _isFound = true;
    ItemDefDrag_2* axe = _axeWood.get();
    if (!axe) {
        return;
    }
    axe->enableInteraction(true);
    // Unlocking may be repeated, but the callback is added once; a second one would raise
    // OnActionComplete twice for a single use.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    plat::Handle<AxeFindable> self(this);
    axe->actionFinishedCallback.add([self] {
        if (AxeFindable* a = self.get()) {
            a->_isUsed = true;
            a->OnActionComplete.invoke();
        }
    });
}

void AxeFindable::EnableInteraction(bool enable) {
    if (ItemDefDrag_2* axe = _axeWood.get()) {
        axe->enableInteraction(enable);
    }
}

} // namespace game
