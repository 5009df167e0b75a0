/*
 * Converts points between world, viewport and screen space, and picks the camera the game treats
 * as main. World and screen never convert directly: both directions go through viewport space, so
 * the projection is written once each way. The size setters refuse zero and negative values
 * because the conversions divide by them.
 */
#include "platform/render/Camera.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

#include <cmath>

namespace plat {

void Camera::setOrthographicSize(float size) {
    if (!std::isfinite(size) || size <= 0.0f) {
        Log::warn("CAMERA", "orthographic size {} turned away", size);
        return;
    }
    orthographicSize_ = size;
}

void Camera::setAspect(float aspect) {
    if (!std::isfinite(aspect) || aspect <= 0.0f) {
        return;
    }
    aspect_ = aspect;
}

void Camera::setPixelSize(glm::vec2 size) {
    // Also recomputes the aspect, whereas setAspect leaves the pixel size alone; the later of the
    // two calls decides the aspect.
    if (size.x > 0 && size.y > 0) {
        pixelSize_ = size;
        aspect_ = size.x / size.y;
    }
}

glm::vec3 Camera::worldToViewportPoint(glm::vec3 world) const {
    const glm::vec3 c = transform().position();
    const float hw = halfWidth();
    // With size 5 and the camera at y 0, world y -5, 0 and 5 give 0, 0.5 and 1. The z returned is
    // the offset from the camera, which viewportToWorldPoint adds back.
    return {(world.x - c.x + hw) / (2.0f * hw),
            (world.y - c.y + orthographicSize_) / (2.0f * orthographicSize_), world.z - c.z};
}

glm::vec3 Camera::viewportToWorldPoint(glm::vec3 v) const {
    const glm::vec3 c = transform().position();
    const float hw = halfWidth();
    return {c.x - hw + v.x * 2.0f * hw, c.y - orthographicSize_ + v.y * 2.0f * orthographicSize_, c.z + v.z};
}

glm::vec3 Camera::screenToViewportPoint(glm::vec3 s) const {
    return {s.x / pixelSize_.x, s.y / pixelSize_.y, s.z};
}

glm::vec3 Camera::viewportToScreenPoint(glm::vec3 v) const {
    return {v.x * pixelSize_.x, v.y * pixelSize_.y, v.z};
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

glm::vec3 Camera::screenToWorldPoint(glm::vec3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Camera* Camera::main() {
    Engine* e = Engine::currentOrNull();
    if (!e) {
        return nullptr;
    }
    Camera* first = nullptr;
    for (Camera* c : e->findObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) {
            continue;
        }
        // A marked camera ends the search at once; an unmarked one is only remembered, since a
        // marked one may still follow.
        if (c->isMain()) {
            return c;
        }
        if (!first) {
            first = c;
        }
    }
    return first;
}

} // namespace plat
