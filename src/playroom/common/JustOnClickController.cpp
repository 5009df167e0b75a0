/*
 * Turns clicks bound by the scene into events for the registered handlers, while EnableInput
 * switches the ClickCatcher on the same object and does nothing when there is none.
 */
#include "playroom/common/JustOnClickController.h"

#include "interaction/items/ClickCatcher.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/OperationRegistry.h"

namespace game::PlayRoom {

void JustOnClickController::AddOnControlTriggered(HandlerId id, ControlTriggered::Fn handler) {
    OnControlTriggered.Add(id, std::move(handler));
}

void JustOnClickController::RemoveOnControlTriggered(HandlerId id) {
    OnControlTriggered.Remove(id);
}

void JustOnClickController::EnableInput(bool enable) {
    if (auto* cc = gameObject().getComponent<ClickCatcher>()) {
        cc->enableInteraction(enable);
    }
}

void JustOnClickController::OnClicked() {
    if (!OnControlTriggered.Empty()) {
        OnControlTriggered.Invoke(info);
    }
}

void JustOnClickController::RegisterOperations() {
    // The static's initializer runs once, so repeated calls register a single time. OnClicked is
    // virtual, so a subclass's override runs when the operation is called.
    static const bool done = [] {
        plat::OperationRegistry::instance().add<JustOnClickController>("OnClicked",
                                                                       &JustOnClickController::OnClicked);
        return true;
    }();
    (void)done;
}

} // namespace game::PlayRoom
