#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace game {

// A button's face that slides down while pressed and up while the pointer is over it, and back
// when released or left; a pressed face stays down until released.
class ButtLiana : public plat::Component, public plat::PointerHandler {
public:
    float pressedShift = -10.0f;
    float highlightedShift = 5.0f;
    float transitionDuration = 0.1f;

    unsigned handledPointerEvents() const override { return plat::PointerEvents::Press; }
    void onStarted() override;
    void onFrame() override;
    void onPointerPressed(const plat::PointerEventData&) override;
    void onPointerReleased(const plat::PointerEventData&) override;
    void onPointerEnter(const plat::PointerEventData&) override;
    void onPointerExit(const plat::PointerEventData&) override;
    void changeState(glm::vec2 target);
    void ResetTime() { timer = 0.0f; }

    bool isPressed = false;
    bool isEntered = false;

private:
    glm::vec2 shifted(float dy) const { return originAnchoredPos + glm::vec2(0.0f, dy); }

    plat::Handle<plat::RectTransform> rectTr;
    glm::vec2 currentStartPos{0.0f};
    glm::vec2 currentTargetPos{0.0f};
    glm::vec2 originAnchoredPos{0.0f};
    float timer = 0.0f;
};

} // namespace game
