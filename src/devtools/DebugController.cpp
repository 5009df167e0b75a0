/*
 * Counts taps to open and close the debug panel, and copies the panel's state and its two switches
 * into static DebugDataContainer flags.
 */
#include "devtools/DebugController.h"

#include "core/run/DebugDataContainer.h"
#include "platform/scene/GameObject.h"

namespace game {

void DebugController::OnDebugConsoleBtnClicked() {
    ++clickOnToDebugCounter;
    UpdateDebugPanel();
}

void DebugController::UpdateDebugPanel() {
    plat::GameObject* go = panel ? panel.get() : &gameObject();
    // Taps 7 and 14 open the panel, tap 8 closes it. Since 0 % 7 is also 0, the zero test keeps it
    // closed after ResetState.
    const bool open = clickOnToDebugCounter != 0 && clickOnToDebugCounter % kTapsToOpen == 0;
    go->setActive(open);
    DebugDataContainer::IsDebugEnabled = go->activeSelf();
}

void DebugController::ResetState() {
    clickOnToDebugCounter = 0;
    UpdateDebugPanel();
}

void DebugController::OnDrawAreaSelected(bool on) {
    (void)on;
    if (plat::Toggle* t = showAreaToggle.get()) {
        DebugDataContainer::ShowPlacingArea = t->isOn();
    }
}

void DebugController::OnShowCollidersSelected(bool on) {
    (void)on;
    if (plat::Toggle* t = showColliderToggle.get()) {
        DebugDataContainer::ShowCollider = t->isOn();
    }
}

} // namespace game
