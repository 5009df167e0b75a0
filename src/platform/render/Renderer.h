#pragma once

#include "platform/render/MaskInteraction.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <string>

namespace plat {

class RenderContext;

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f}; // half sizes
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }
    bool contains(glm::vec3 p) const {
        return glm::all(glm::greaterThanEqual(p, min())) && glm::all(glm::lessThanEqual(p, max()));
    }
};

// Base of everything drawn in the world: sorted by sorting layer, then order in layer, then by
// distance from the camera (greater world z first, so nearer draws later).
class Renderer : public Component {
public:
    const std::string& sortingLayerName() const { return sortingLayer_; }
    void setSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    virtual void draw(RenderContext& ctx) = 0;
    virtual Bounds bounds() const = 0;
    // Screen-space renderers (interface canvases) draw after every world camera, in pixels, by
    // sorting order.
    virtual bool screenSpace() const { return false; }
    // A canvas draws the screen-space renderers below it itself, in its tree order.
    virtual bool drawsScreenRenderersBelow() const { return false; }
    // A screen-space renderer below such a canvas: the render system leaves it to the canvas.
    bool hostedByCanvas() const;
    // The render system clips the drawing to (or around) the active sprite masks accordingly.
    virtual MaskInteraction maskInteraction() const { return MaskInteraction::None; }

private:
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
};

} // namespace plat
