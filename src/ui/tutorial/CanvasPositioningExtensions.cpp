/*
 * Converts points to canvas positions in a chain: world to screen pixels through a camera, pixels
 * to a 0 to 1 fraction of the canvas, and the fraction to an offset from the centre.
 */
#include "ui/tutorial/CanvasPositioningExtensions.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace game {

glm::vec3 CanvasPositioningExtensions::ViewportToCanvasPosition(const plat::RectTransform& canvas,
                                                                glm::vec2 viewport) {
    const glm::vec2 size = canvas.size();
    // On a canvas of 1920 by 1080 the viewport point (0.75, 0.5) gives (480, 0).
    return {(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y, 0.0f};
}

glm::vec3 CanvasPositioningExtensions::ScreenToCanvasPosition(const plat::RectTransform& canvas,
                                                              glm::vec2 screen) {
    const plat::RectTransform::Rect area = canvas.screenRect();
    const glm::vec2 size = area.size();
    // A canvas without area would cause a division by zero; the centre is returned instead.
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return glm::vec3(0.0f);
    }
    return ViewportToCanvasPosition(canvas, (screen - area.min) / size);
}

glm::vec3 CanvasPositioningExtensions::WorldToCanvasPosition(const plat::RectTransform& canvas,
                                                             glm::vec3 world, const plat::Camera* camera) {
    if (!camera) {
        camera = plat::Camera::main();
    }
    // With no main camera either, the result is again the centre.
    if (!camera) {
        return glm::vec3(0.0f);
    }
    return ScreenToCanvasPosition(canvas, glm::vec2(camera->worldToScreenPoint(world)));
}

} // namespace game
