#pragma once

#include "core/texts/Narrative.h"
#include "platform/routine/Routine.h"

#include <functional>

namespace game {

// What shows a speaker's line in the speech window. The scene's speech controller is the one the
// location run speaks through; it registers itself as the controller.
class ICharacterNarrative {
public:
    virtual ~ICharacterNarrative() = default;

    virtual void ShowDialog(const Narrative& narrative, bool isLeft,
                            std::function<void()> closeCallbackAction) = 0;
    virtual plat::Routine ShowDialogWaitForClose(Narrative narrative, bool isLeft,
                                                 std::function<void()> closeCallbackAction) = 0;
    virtual void ShowMonolog(const Narrative& narrative, std::function<void()> closeCallbackAction) = 0;
    virtual plat::Routine ShowMonologWaitForClose(Narrative narrative,
                                                  std::function<void()> closeCallbackAction) = 0;

    // The scene's speech controller, or null when the scene has none.
    static ICharacterNarrative* Controller() { return controller_; }

protected:
    static inline ICharacterNarrative* controller_ = nullptr;
};

} // namespace game
