/*
 * Lets a press move the selection within a list of buttons. Init numbers the buttons, listens to
 * their three events and sets the starting state. From then on a click goes to OnButtonClicked,
 * which calls Select or Deselect, while the buttons' selected and deselected events are passed on
 * through the group's own actions. Null slots in the list are skipped.
 */
#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/dialogs/ToggleButton.h"

#include <type_traits>
#include <vector>

namespace game {

// Buttons of which at most one is selected. A press on another button deselects the selected one
// first; a press on the selected one deselects it when the group may have none selected.
template <class T>
class ToggleGroup : public plat::Component {
    static_assert(std::is_base_of_v<ToggleButton, T>);

public:
    std::vector<plat::Handle<T>> buttons;
    bool canHaveNonSelectedButtons = true;
    plat::Action<ToggleButton&> OnButtonSelected;
    plat::Action<ToggleButton&> OnButtonDeselected;

    const std::vector<plat::Handle<T>>& ToggleButtons() const { return buttons; }

    // -1 (or any index out of range) selects none.
    void Init(int initialSelectedButtonIndex) {
        // Fill buttons before calling this, as just the ones in the list now are numbered and
        // listened to. The listeners hold a handle, so an event raised after the group is gone
        // does nothing.
        plat::Handle<ToggleGroup> self(this);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            T* b = buttons[i].get();
            if (!b) {
                continue;
            }
            // The index is the slot in the list, so a null slot leaves a gap: with slot 1 empty,
            // three slots give 0 and 2.
            b->init(static_cast<int>(i));
            b->onClickedCallback.add([self](ToggleButton& t) {
                if (self) {
                    self->OnButtonClicked(t);
                }
            });
            b->onSelected.add([self](ToggleButton& t) {
                if (self) {
                    self->OnSelectedClicked(t);
                }
            });
            b->onDeselected.add([self](ToggleButton& t) {
                if (self) {
                    self->OnDeselectedClicked(t);
                }
            });
        }
        Setup();
        // Clears a state left from earlier, so that it can't stand beside the starting choice.
        ResetToDeselectedState();
        if (initialSelectedButtonIndex >= 0 &&
            initialSelectedButtonIndex < static_cast<int>(buttons.size())) {
            if (T* b = buttons[static_cast<std::size_t>(initialSelectedButtonIndex)].get()) {
                b->Select();
            }
        }
    }

    void OnButtonClicked(ToggleButton& b) {
        // With A selected, a press on C calls Deselect on A and then Select on C. Pressing C again
        // deselects it, or does nothing when canHaveNonSelectedButtons is false.
        if (!b.isSelected()) {
            for (auto& other : buttons) {
                if (other && other->isSelected()) {
                    other->Deselect();
                    break;
                }
            }
            b.Select();
        } else if (canHaveNonSelectedButtons) {
            b.Deselect();
        }
    }
    void OnSelectedClicked(ToggleButton& b) { OnButtonSelected.invoke(b); }
    void OnDeselectedClicked(ToggleButton& b) { OnButtonDeselected.invoke(b); }

    void EnableInteraction(bool enable) {
        for (auto& b : buttons) {
            if (b) {
                b->EnableInteraction(enable);
            }
        }
    }
    void ResetToDeselectedState() {
        for (auto& b : buttons) {
            if (b) {
                b->SetToDeselectedState();
            }
        }
    }
    void SelectButton(int index) {
        if (index >= 0 && index < static_cast<int>(buttons.size())) {
            if (T* b = buttons[static_cast<std::size_t>(index)].get()) {
                b->Select();
            }
        }
    }

protected:
    virtual void Setup() = 0;
};

} // namespace game
