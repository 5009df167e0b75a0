/*
 * Gives items their shared life cycle: set-up, finishing, reset, sorting and the interaction
 * switch. Initialize records the starting transform, finds the collider and sets the first
 * interaction state; actionFinished later marks the item placed, tells the listeners and sets that
 * state again. Interaction here means the collider being enabled, so an item without one cannot be
 * switched.
 */
#include "interaction/items/ItemInter.h"

#include "core/camera/CameraProvider.h"
#include "core/run/DebugDataContainer.h"
#include "core/run/Location.h"
#include "interaction/layout/MyGizmos.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/CrashReporter.h"

#include <fmt/format.h>

namespace game {

void ItemInter::onStarted() {
    GestureAdapter::onStarted();
    if (initItselfAtStart) {
        // Such an item sets itself up with no location, so code that uses location() must allow
        // for null.
        Initialize(nullptr);
    }
}

void ItemInter::onParentChanged() {
    // Local position, rotation and scale depend on the parent, so the stored origin is taken
    // again.
    initOriginTransform();
}

void ItemInter::touchDown() {
    onTouchedDown.invoke();
}

void ItemInter::touchUp(bool) {
    onTouchedUp.invoke();
}

void ItemInter::Initialize(Location* loc) {
    isInitialized_ = true;
    // The depth must change before the origin is recorded, or the stored positions would keep the
    // old z.
    if (changeWorldZPos) {
        glm::vec3 p = transform().position();
        p.z = worldZPos;
        transform().setPosition(p);
    }
    initOriginTransform();
    location_ = loc;
    // Must come before enableInteraction, which works on this collider and only warns without it.
    attachedCollider_ = gameObject().getComponent<plat::Collider2D>();
    if (CameraProvider* provider = CameraProvider::shared()) {
        cam_ = provider->Camera();
    }
    enableInteraction(!disableInteractionAtStart);
    if (DebugDataContainer::IsDebugEnabled && DebugDataContainer::ShowCollider) {
        MyGizmos::VisualizeCollider(transform(), attachedCollider_.get());
    }
}

// onInitialized is raised on this path only; calling Initialize directly does not raise it.
void ItemInter::InitializeItem(Location* loc) {
    Initialize(loc);
    onInitialized.invoke();
}

void ItemInter::initOriginTransform() {
    const plat::Transform& t = transform();
    originLocPos_ = t.localPosition();
    originPos_ = t.position();
    originLocRotation_ = t.localRotation();
    originLocRotationEuler_ = t.localEulerAngles();
    originScale_ = glm::vec2(t.localScale());
}

// The item is already marked placed when the listeners run. Interaction is set last, so
// disableInteractionAtFinish overrides what a listener chose for this item.
void ItemInter::actionFinished() {
    setIsPlaced(true);
    playActionFinishedSound();
    actionFinishedCallback.invoke();
    actionFinishedEvent.invoke();
    enableInteraction(!disableInteractionAtFinish);
}

// Clears the placed mark alone; the transform and the collider stay as they are.
void ItemInter::ResetItem() {
    setIsPlaced(false);
}

void ItemInter::bringToCustomLayer(plat::SpriteRenderer* sr, const std::string& layerName, int sortOrder) {
    if (sr) {
        sr->setSortingLayerName(layerName);
        sr->setSortingOrder(sortOrder);
    }
}

// Changes the layer name only, so a sorting order set by bringToCustomLayer or bringToFront stays.
void ItemInter::bringToDefLayer(plat::SpriteRenderer* sr, const std::string& defLayerName) {
    if (sr) {
        sr->setSortingLayerName(defLayerName);
    }
}

void ItemInter::bringToFront(plat::Renderer* renderer) {
    if (renderer) {
        renderer->setSortingLayerName(VERY_TOP_LAYER_NAME);
        renderer->setSortingOrder(30);
    }
}

void ItemInter::enableInteraction(bool isEnabled) {
    plat::Collider2D* col = attachedCollider_.get();
    if (col) {
        col->setEnabled(isEnabled);
        return;
    }
    // A scene error: leave what a crash report needs, then carry on without the switch.
    if (auto* crash = engine().findSystem<plat::CrashReporter>()) {
        crash->setCustomKey("enable_inter_is_collider_null", "True");
        if (Location* loc = location()) {
            crash->setCustomKey("enable_inter_loc_name", toString(loc->locName()));
        }
        crash->setCustomKey("enable_inter_item_name", gameObject().name());
        int n = 1;
        // Numbers the locations from 1, so that each gets its own key in the report.
        for (Location* l : engine().findObjectsOfType<Location>(true)) {
            crash->setCustomKey(fmt::format("loc_{}: ", n++), toString(l->locName()));
        }
    }
    // Logged whether or not a crash reporter exists.
    plat::Log::warn("LOC__", "'{}' has no collider: its interaction cannot be switched", gameObject().name());
}

} // namespace game
