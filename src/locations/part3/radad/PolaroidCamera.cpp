/*
 * Copies its own object's world position into the viewfinder's material each frame, with w set to
 * 0.
 */
#include "locations/part3/radad/PolaroidCamera.h"

#include "platform/scene/GameObject.h"

namespace game {

void PolaroidCamera::onFrame() {
    if (plat::SpriteRenderer* view = camMaterial.get()) {
        const glm::vec3 p = transform().position();
        view->material().setVector(CameraPosition, {p.x, p.y, p.z, 0.0f});
    }
}

} // namespace game
