#pragma once

#include "playroom/common/IInputInfo.h"
#include "playroom/common/Multicast.h"

namespace game::PlayRoom {

// The event of one input: null for a plain tap, valid only during the call.
using ControlTriggered = Multicast<const InputData::IInputInfo*>;

// An input source of a play-room game.
class IInputController {
public:
    virtual ~IInputController() = default;

    // OnControlTriggered: handlers are combined; adding one twice calls it twice; removing takes
    // one registration away.
    virtual void AddOnControlTriggered(HandlerId id, ControlTriggered::Fn handler) = 0;
    virtual void RemoveOnControlTriggered(HandlerId id) = 0;
    // What switching shows on screen is the controller's own.
    virtual void EnableInput(bool enable) = 0;
};

} // namespace game::PlayRoom
