#pragma once

#include "platform/scene/Component.h"
#include "playroom/common/IInputController.h"

namespace game::PlayRoom {

// A plain tap target: the ClickCatcher on its own object, whose click the scene binds to
// OnClicked.
class JustOnClickController : public plat::Component, public IInputController {
public:
    // What its events carry; nothing sets it, so taps carry no content.
    const InputData::IInputInfo* info = nullptr;
    ControlTriggered OnControlTriggered;

    void AddOnControlTriggered(HandlerId id, ControlTriggered::Fn handler) override;
    void RemoveOnControlTriggered(HandlerId id) override;
    // The click target's interaction on or off.
    void EnableInput(bool enable) override;
    virtual void OnClicked();

    // The operations the scene binds by name.
    static void RegisterOperations();
};

} // namespace game::PlayRoom
