#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <glm/glm.hpp>

namespace plat {

class Canvas;
class GameObject;

// The rectangle of an interface element, kept beside its object's Transform. The Transform's
// local position is the pivot's place in the parent's rectangle (local units are canvas pixels),
// so moving or tweening the transform moves the rectangle. anchoredPosition is that position
// measured from the anchors' reference point, as layouts give it.
class RectTransform : public Component {
public:
    struct Rect {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 size() const { return max - min; }
        glm::vec2 center() const { return (min + max) * 0.5f; }
        bool contains(glm::vec2 p) const {
            return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
        }
    };

    // The object's RectTransform, added when it has none.
    static RectTransform& of(GameObject& go);

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition() const;
    // Setters turn away NaN and infinities with a log line. Changing anchors or pivot keeps the
    // anchored position, as a layout would.
    void setAnchorMin(glm::vec2 v);
    void setAnchorMax(glm::vec2 v);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setPivot(glm::vec2 v);
    void setSizeDelta(glm::vec2 v);
    void setAnchoredPosition(glm::vec2 v);
    // Sets the size along one axis (0 x, 1 y) keeping the anchors.
    void setSize(glm::vec2 size);

    // In the object's local space (origin at the pivot).
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // The parent's rectangle in the parent's local space: a RectTransform's, a canvas's, or an
    // empty rectangle at the origin.
    Rect parentRect() const;
    // Corners bottom left, bottom right, top right, top left.
    std::array<glm::vec3, 4> worldCorners() const;
    std::array<glm::vec2, 4> canvasCorners() const; // in the root canvas's pixels, origin at its centre
    std::array<glm::vec2, 4> screenCorners() const; // screen pixels, origin bottom left, y up
    Rect screenRect() const;                        // bounding box of the screen corners
    bool containsScreenPoint(glm::vec2 screen) const;
    // A screen point in this object's local space.
    glm::vec2 screenToLocal(glm::vec2 screen) const;
    Canvas* rootCanvas() const;

private:
    glm::vec2 anchorReference(const Rect& parent) const;
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
};

} // namespace plat
