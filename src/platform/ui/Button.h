#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace plat {

// A clickable element: a click (press and release over it) runs onClick (code) and clicked (the
// scene builder's bindings) while it is interactable and every canvas group above allows it. The
// target graphic (by default the graphic on the same object) is tinted while pressed.
class Button : public Component, public PointerHandler {
public:
    Action<> onClick;
    SceneEvent<> clicked;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    bool isInteractable() const; // its own flag and the canvas groups above
    void setTargetGraphic(Graphic* g) { target_ = g; }
    Graphic* targetGraphic() const;
    void setColors(Color normal, Color pressed, Color disabled);
    bool isPressed() const { return pressed_; }

    // A click from code, as if the player had clicked.
    void click();

    unsigned handledPointerEvents() const override { return PointerEvents::Press | PointerEvents::Click; }
    void onPointerPressed(const PointerEventData&) override;
    void onPointerReleased(const PointerEventData&) override;
    void onPointerClick(const PointerEventData&) override;
    void onEnabled() override { applyTint(); }
    void onDisabled() override;

private:
    void applyTint();

    bool interactable_ = true;
    bool pressed_ = false;
    Handle<Graphic> target_;
    Color normal_ = Color::white();
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled_{0.78f, 0.78f, 0.78f, 0.5f};
};

} // namespace plat
