#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace plat {

// An orthographic camera looking down +z from its object's position. Screen points are pixels with
// the origin at the bottom left and y up; viewport points run from 0 to 1.
class Camera : public Component {
public:
    float orthographicSize() const { return orthographicSize_; } // half the visible height
    void setOrthographicSize(float size);
    // Width over height of the output; set by the render system from the window.
    float aspect() const { return aspect_; }
    void setAspect(float aspect);
    glm::vec2 pixelSize() const { return pixelSize_; }
    void setPixelSize(glm::vec2 size);
    int depth() const { return depth_; } // cameras draw in increasing depth
    void setDepth(int d) { depth_ = d; }
    // Only objects whose layer bit is set are drawn and picked through this camera.
    std::uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    // The first camera drawn fills the game area with its background colour; a later one does
    // only when it clears (the interface camera usually does not).
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color c) { backgroundColor_ = c; }
    bool clearsBackground() const { return clearsBackground_; }
    void setClearsBackground(bool clears) { clearsBackground_ = clears; }
    bool isMain() const { return isMain_; }
    void setMain(bool main) { isMain_ = main; }

    glm::vec3 worldToScreenPoint(glm::vec3 world) const;
    glm::vec3 screenToWorldPoint(glm::vec3 screen) const; // z of the result: the screen point's z
    glm::vec3 worldToViewportPoint(glm::vec3 world) const;
    glm::vec3 viewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 screenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 viewportToScreenPoint(glm::vec3 viewport) const;
    float halfWidth() const { return orthographicSize_ * aspect_; }

    // The first enabled camera marked main, else the first enabled camera.
    static Camera* main();

private:
    float orthographicSize_ = 5.0f;
    float aspect_ = 16.0f / 9.0f;
    glm::vec2 pixelSize_{1280.0f, 720.0f};
    int depth_ = 0;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    bool isMain_ = false;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
    bool clearsBackground_ = false;
};

} // namespace plat
