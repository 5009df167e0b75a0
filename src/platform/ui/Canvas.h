#pragma once

#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

#include <glm/glm.hpp>
#include <vector>

namespace plat {

class Graphic;

// A screen-space canvas: draws the interface elements below its object, in tree order (later
// siblings on top), after every world camera, in screen pixels. Canvas pixels follow a reference
// resolution; the scale factor maps them to the output (blending width and height matching).
// Canvas space has its origin at the canvas centre, through the canvas object's transform.
// A nested canvas draws its own subtree with its own sorting order.
class Canvas : public Renderer {
public:
    static constexpr float kDefaultReferenceWidth = 1920.0f;
    static constexpr float kDefaultReferenceHeight = 1080.0f;

    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(glm::vec2 r);
    // 0 matches the width, 1 the height, between blends them logarithmically.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m);
    // Off: one canvas pixel is one screen pixel.
    bool scaleWithScreenSize() const { return scaleWithScreen_; }
    void setScaleWithScreenSize(bool on) { scaleWithScreen_ = on; }
    // The output size in pixels; the render pass sets it from the backend each frame, tests set it.
    glm::vec2 screenSize() const { return screenSize_; }
    void setScreenSize(glm::vec2 size);

    float scaleFactor() const;
    glm::vec2 size() const { return screenSize_ / scaleFactor(); } // in canvas pixels
    RectTransform::Rect rect() const { return {-size() * 0.5f, size() * 0.5f}; }

    glm::vec2 worldToCanvas(glm::vec3 world) const;
    glm::vec3 canvasToWorld(glm::vec2 canvas) const;
    glm::vec2 canvasToScreen(glm::vec2 canvas) const { return (canvas + size() * 0.5f) * scaleFactor(); }
    glm::vec2 screenToCanvas(glm::vec2 screen) const { return screen / scaleFactor() - size() * 0.5f; }

    // Elements that take the pointer at a screen point, topmost first (masks, inactive objects
    // and groups that do not block raycasts left out).
    std::vector<Graphic*> raycastAll(glm::vec2 screen) const;

    void onCreated() override; // installs the interface event system
    void onEnabled() override;
    void onDisabled() override;
    void draw(RenderContext& ctx) override;
    Bounds bounds() const override;
    bool screenSpace() const override { return true; }
    bool drawsScreenRenderersBelow() const override { return true; }

private:
    void drawNode(GameObject& go, RenderContext& ctx, float alpha);
    void collect(GameObject& go, glm::vec2 screen, std::vector<Graphic*>& out) const;

    glm::vec2 referenceResolution_{kDefaultReferenceWidth, kDefaultReferenceHeight};
    glm::vec2 screenSize_{1920.0f, 1080.0f};
    float match_ = 0.5f;
    bool scaleWithScreen_ = true;
};

} // namespace plat
