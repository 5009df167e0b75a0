/*
 * Separates a press from a selection: a press only invokes onClickedCallback, and the flag changes
 * when Select, Deselect or a SetTo method is called.
 */
#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"

namespace game {

// One button of a ToggleGroup: selected or not, its look given by the derived type.
class ToggleButton : public plat::Component {
public:
    plat::Handle<plat::Button> button;
    plat::Action<ToggleButton&> onClickedCallback;
    plat::Action<ToggleButton&> onSelected;
    plat::Action<ToggleButton&> onDeselected;
    bool isInitialized = false;

    bool isSelected() const { return isSelected_; }
    int index() const { return index_; }

    void init(int index);
    void Select();
    void SetToSelectedState();
    void Deselect();
    void SetToDeselectedState();
    void EnableInteraction(bool enable);
    void OnButtonClicked() { onClickedCallback.invoke(*this); }

    // Both run after isSelected_ has changed and before the action is invoked, so an override can
    // rely on isSelected().
    virtual void UpdateSelectedState() = 0;
    virtual void UpdateDeselectedState() = 0;

private:
    bool isSelected_ = false;
    int index_ = 0;
};

} // namespace game
