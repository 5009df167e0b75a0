#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

#include <glm/glm.hpp>

namespace plat {

// A content rectangle dragged inside a viewport that masks it. Normalised position: 0 at the
// left and bottom, 1 at the right and top. After a release the content keeps moving with
// inertia; out of bounds it springs back (elastic), stops at the edge (clamped) or stays.
// The content is a direct child of the viewport.
class ScrollView : public Component, public PointerHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Action<glm::vec2> onValueChanged; // the normalised position

    void setContent(RectTransform* content) { content_ = content; }
    RectTransform* content() const { return content_.get(); }
    // The viewport gets a RectMask; by default the scroll view's own rectangle.
    void setViewport(RectTransform* viewport);
    RectTransform* viewport() const;
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    Movement movement() const { return movement_; }
    void setMovement(Movement m) { movement_ = m; }
    void setElasticity(float seconds);
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    void setDecelerationRate(float rate); // velocity kept after one second, [0, 1]
    glm::vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = glm::vec2(0.0f); }
    bool isDragging() const { return dragging_; }

    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 p);
    void setHorizontalScrollbar(Scrollbar* bar);
    void setVerticalScrollbar(Scrollbar* bar);

    unsigned handledPointerEvents() const override { return PointerEvents::Drag; }
    void onCreated() override;
    void onBeginDrag(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onEndDrag(const PointerEventData& e) override;
    void onFrame() override;

private:
    struct Extents {
        glm::vec2 contentMin, contentMax, viewMin, viewMax;
    };
    bool extents(Extents& out) const;
    glm::vec2 outOfBounds(const Extents& e) const; // the move that brings the content back
    void moveContent(glm::vec2 delta);
    void updateScrollbars();
    void changed();

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    Handle<Scrollbar> hBar_;
    Handle<Scrollbar> vBar_;
    bool horizontal_ = true;
    bool vertical_ = true;
    Movement movement_ = Movement::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    bool dragging_ = false;
    glm::vec2 velocity_{0.0f};
    glm::vec2 lastNormalized_{-1.0f};
    bool updatingBars_ = false;
};

} // namespace plat
