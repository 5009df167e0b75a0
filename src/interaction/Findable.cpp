/*
 * Keeps an item's found state and tells listeners when it changes. init sets the state up, and
 * found can then be called repeatedly.
 */
#include "interaction/Findable.h"

#include "platform/scene/GameObject.h"
#include "ui/hud/UIItemIcon.h"

namespace game {

plat::Transform* Findable::finalParent() const {
    auto* go = finalParent_.get();
    return go ? &go->transform() : nullptr;
}

void Findable::init(int ind, bool isFound, plat::Transform* finalParent) {
    finalParent_ = finalParent ? &finalParent->gameObject() : nullptr;
    index_ = ind;
    isFound_ = isFound;
    // Cleared even when isFound is true: this flag marks only finds made since init.
    isCurrentlyFound_ = false;
    onInitialized.invoke();
}

void Findable::found() {
    // Saved before the flag changes, so listeners get true for a first find and false for a
    // repeat.
    const bool wasFound = isFound_;
    isFound_ = true;
    isCurrentlyFound_ = true;
    foundCallback.invoke(this, !wasFound);
}

void Findable::setUiIcon(UIItemIcon* icon) {
    uiItemIcon_ = icon;
}

} // namespace game
