/*
 * Lets a shape be collected by clicking it while its collider's bounds touch those of its resting
 * spot. The click is ignored at other times; when it counts, it is passed on to the separate
 * collectable, both colliders' objects are hidden and the wheel is stopped.
 */
#include "locations/part3/secret_stairs/SecretStairsPlatformControl.h"

#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemDefSpin.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void SecretStairsPlatformControl::onStarted() {
    if (ClickCatcher* catcher = _clickCatcher.get()) {
        plat::Handle<SecretStairsPlatformControl> self(this);
        catcher->OnClicked.addListener([self] {
            if (self) {
                self->OnPlatformClicked();
            }
        });
    }
}

bool SecretStairsPlatformControl::shapesOverlap() const {
    const plat::Collider2D* a = _rotatingShapeCollider.get();
    const plat::Collider2D* b = _collectingShapeCollider.get();
    if (!a || !b) {
        return false;
    }
    const plat::Bounds ba = a->bounds();
    const plat::Bounds bb = b->bounds();
    // Two ranges meet when each starts no later than the other ends: 0 to 2 and 2 to 5 do, 0 to 2
    // and 3 to 5 do not.
    return glm::all(glm::lessThanEqual(ba.min(), bb.max())) &&
           glm::all(glm::lessThanEqual(bb.min(), ba.max()));
}

void SecretStairsPlatformControl::OnPlatformClicked() {
    ItemDefClick* shape = FF_Shape.get();
    if (!shape || !shapesOverlap()) {
        return;
    }
    // The collectable is built inactive and disabled, so both are undone before the click is
    // passed to it.
    shape->enableInteraction(true);
    shape->gameObject().setActive(true);
    shape->clicked();
    for (plat::Collider2D* c : {_collectingShapeCollider.get(), _rotatingShapeCollider.get()}) {
        if (c) {
            c->gameObject().setActive(false);
        }
    }
    if (ItemDefSpin* wheel = _wheel.get()) {
        wheel->enableInteraction(false);
    }
}

} // namespace game
