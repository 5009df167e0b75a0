#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/ToggleGroup.h"

namespace plat {

// An on/off switch: a click flips it; its graphic (the check mark) is shown while on.
class Toggle : public Component, public PointerHandler {
public:
    Action<bool> onValueChanged;
    SceneEvent<bool> valueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on); // notifies when it changes
    void setIsOnWithoutNotify(bool on);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    void setGraphic(Graphic* g);
    void setGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_.get(); }

    unsigned handledPointerEvents() const override { return PointerEvents::Click; }
    void onPointerClick(const PointerEventData&) override;

private:
    void apply(bool on, bool notify);

    bool isOn_ = false;
    bool interactable_ = true;
    Handle<Graphic> graphic_;
    Handle<ToggleGroup> group_;
};

} // namespace plat
