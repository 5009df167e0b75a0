#pragma once

#include <glm/glm.hpp>

namespace plat {
class Camera;
class RectTransform;
} // namespace plat

namespace game {

// Points on the screen or in the world as positions relative to a canvas rectangle's centre.
class CanvasPositioningExtensions {
public:
    static glm::vec3 ViewportToCanvasPosition(const plat::RectTransform& canvas, glm::vec2 viewport);
    // Screen pixels of the game area, origin bottom left.
    static glm::vec3 ScreenToCanvasPosition(const plat::RectTransform& canvas, glm::vec2 screen);
    // Without a camera the main camera is used.
    static glm::vec3 WorldToCanvasPosition(const plat::RectTransform& canvas, glm::vec3 world,
                                           const plat::Camera* camera = nullptr);
};

} // namespace game
