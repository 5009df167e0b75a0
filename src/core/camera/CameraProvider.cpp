/*
 * Keeps the first provider created as the shared one; later duplicates remove themselves, and only
 * the registered one clears the pointer when destroyed.
 */
#include "core/camera/CameraProvider.h"

#include "platform/scene/Engine.h"

namespace game {

void CameraProvider::onCreated() {
    if (!cameraProvider_) {
        cameraProvider_ = this;
    } else if (cameraProvider_ != this) {
        engine().destroy(*this); // the component, not its object
    }
}

void CameraProvider::onDestroyed() {
    if (cameraProvider_ == this) {
        cameraProvider_ = nullptr;
    }
}

} // namespace game
