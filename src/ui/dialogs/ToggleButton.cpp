/*
 * Keeps the selected flag in step with the button's look. The SetTo methods change only these two,
 * while Select and Deselect also invoke the matching action, so the caller chooses whether
 * listeners hear of it.
 */
#include "ui/dialogs/ToggleButton.h"

#include "platform/scene/GameObject.h"

namespace game {

void ToggleButton::init(int index) {
    button = gameObject().getComponent<plat::Button>();
    index_ = index;
    if (plat::Button* b = button.get()) {
        plat::Handle<ToggleButton> self(this);
        // The handle covers the case where the button's click arrives after this component is
        // gone.
        b->onClick.add([self] {
            if (ToggleButton* t = self.get()) {
                t->OnButtonClicked();
            }
        });
    }
}

void ToggleButton::Select() {
    SetToSelectedState();
    onSelected.invoke(*this);
}

void ToggleButton::SetToSelectedState() {
    isSelected_ = true;
    UpdateSelectedState();
}

void ToggleButton::Deselect() {
    SetToDeselectedState();
    onDeselected.invoke(*this);
}

void ToggleButton::SetToDeselectedState() {
    isSelected_ = false;
    UpdateDeselectedState();
}

void ToggleButton::EnableInteraction(bool enable) {
    if (plat::Button* b = button.get()) {
        b->setInteractable(enable);
    }
}

} // namespace game
