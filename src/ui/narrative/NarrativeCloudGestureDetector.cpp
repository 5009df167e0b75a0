/*
 * Turns presses, drags and releases on a collider into scroll calls for one listener, converting
 * positions from screen to world through the camera cached at start. The listener is looked up
 * again on each event, and with none set the touch is dropped.
 */
#include "ui/narrative/NarrativeCloudGestureDetector.h"

#include "core/camera/CameraProvider.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

void NarrativeCloudGestureDetector::onStarted() {
    if (CameraProvider* provider = CameraProvider::shared()) {
        _camera = provider->Camera();
    }
    _collider = gameObject().getComponent<plat::Collider2D>();
}

void NarrativeCloudGestureDetector::EnableInteraction(bool enable) {
    // Repeats the lookup of onStarted, so a call that comes before it still reaches the collider.
    if (!_collider) {
        _collider = gameObject().getComponent<plat::Collider2D>();
    }
    if (plat::Collider2D* c = _collider.get()) {
        c->setEnabled(enable);
    }
}

glm::vec3 NarrativeCloudGestureDetector::pointerInWorld() const {
    auto* input = engine().findSystem<plat::PointerInput>();
    const glm::vec2 screen = input ? input->state().position : glm::vec2(0.0f);
    plat::Camera* cam = _camera.get();
    // With no camera the screen position passes through unconverted, so the listener then gets
    // screen units.
    return cam ? cam->screenToWorldPoint({screen, 0.0f}) : glm::vec3(screen, 0.0f);
}

void NarrativeCloudGestureDetector::onPointerDown() {
    if (INarrativeScrollGestureEventsHandler* l = _currListener.get()) {
        l->TouchedDown(pointerInWorld());
    }
}

void NarrativeCloudGestureDetector::onPointerDrag() {
    if (INarrativeScrollGestureEventsHandler* l = _currListener.get()) {
        l->Dragged(pointerInWorld());
    }
}

void NarrativeCloudGestureDetector::onPointerUp() {
    if (INarrativeScrollGestureEventsHandler* l = _currListener.get()) {
        l->TouchedUp();
    }
}

} // namespace game
