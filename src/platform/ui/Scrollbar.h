#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace plat {

// A bar with a handle: value 0 to 1 along the bar, size the handle's share of it. Pressing or
// dragging on the bar moves the handle's centre under the pointer.
class Scrollbar : public Component, public PointerHandler {
public:
    Action<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v); // clamped to [0, 1], notifies on change; NaN turned away
    void setValueWithoutNotify(float v);
    float size() const { return size_; }
    void setSize(float s); // clamped to [0, 1]
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // The handle's anchors follow value and size inside the bar's rectangle.
    void setHandle(RectTransform* handle);

    unsigned handledPointerEvents() const override { return PointerEvents::Press | PointerEvents::Drag; }
    void onPointerPressed(const PointerEventData& e) override { moveTo(e.position); }
    void onDrag(const PointerEventData& e) override { moveTo(e.position); }

private:
    void moveTo(glm::vec2 screen);
    void apply(float v, bool notify);
    void placeHandle();

    float value_ = 0.0f;
    float size_ = 0.2f;
    bool vertical_ = true;
    bool interactable_ = true;
    Handle<RectTransform> handle_;
};

} // namespace plat
