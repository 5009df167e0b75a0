/*
 * Turns a press of the key into at most one action by trying dialogs, then panels, then the listed
 * buttons. A dialog that is found ends the search even if it stays open. Dialogs and buttons are
 * judged by a raycast at their middle, panels by the highest BackLayer among the open ones.
 */
#include "ui/menus/BackKey.h"

#include "core/hub/IBackClosable.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "ui/dialogs/DialogOnWire.h"

namespace game {

void BackKey::onFrame() {
    auto* input = engine().findSystem<plat::PointerInput>();
    if (input && input->keyboard().wasPressed(KEY)) {
        goBack();
    }
}

bool BackKey::goBack() {
    // An open dialog takes the key even when it cannot close yet: nothing under it reacts.
    if (const DialogAnswer dialog = closeTopmostDialog(); dialog != DialogAnswer::NoneOpen) {
        return dialog == DialogAnswer::Closed;
    }
    if (closeTopmostPanel()) {
        return true;
    }
    // The order of the list is the priority: the first button that passes all the tests is clicked
    // and the rest are left alone. The null test comes first because a button may be gone while
    // its handle is still listed.
    for (const auto& handle : backButtons) {
        plat::Button* button = handle.get();
        if (button && button->isActiveAndEnabled() && button->isInteractable() &&
            reachedByTouch(button->gameObject())) {
            button->click();
            return true;
        }
    }
    return false;
}

BackKey::DialogAnswer BackKey::closeTopmostDialog() {
    DialogAnswer answer = DialogAnswer::NoneOpen;
    // The topmost is the one a touch at its middle reaches; the others lie under it.
    for (DialogOnWire* dialog : engine().findObjectsOfType<DialogOnWire>()) {
        // Set before the touch test, so a dialog that exists but is covered by something still
        // yields Held, and goBack does not move on to the panels beneath it.
        answer = DialogAnswer::Held;
        if (!reachedByTouch(dialog->gameObject())) {
            continue;
        }
        if (!dialog->isSettled()) {
            return DialogAnswer::Held;
        }
        dialog->hide();
        return DialogAnswer::Closed;
    }
    return answer;
}

bool BackKey::closeTopmostPanel() {
    IBackClosable* top = nullptr;
    for (IBackClosable* panel : engine().findObjectsOfType<IBackClosable>()) {
        // The comparison is strict, so of two open panels on the same layer the one found first is
        // closed.
        if (panel->IsOpenForBack() && (!top || panel->BackLayer() > top->BackLayer())) {
            top = panel;
        }
    }
    if (!top) {
        return false;
    }
    top->CloseForBack();
    return true;
}

// Casts at the centre of the target's rectangle and accepts the hit if isChildOf ties it to the
// target, so a graphic nested inside counts too. A target without a RectTransform, or a centre
// where nothing is hit, counts as not reached.
bool BackKey::reachedByTouch(const plat::GameObject& target) const {
    auto* rect = target.getComponent<plat::RectTransform>();
    if (!rect) {
        return false;
    }
    const plat::Graphic* hit = plat::UiEventSystem::of(engine()).raycast(rect->screenRect().center());
    return hit && hit->transform().isChildOf(target.transform());
}

} // namespace game
