#pragma once

#include "core/texts/Narrative.h"
#include "platform/routine/Routine.h"

namespace game {

// A speech cloud over a character: the player touches it, it can be hidden at once, and a
// conversation waits for each of its lines to close.
class INarrativeCloud {
public:
    virtual ~INarrativeCloud() = default;
    virtual void OverallColliderClicked() = 0;
    virtual void CloseNarrative() = 0;
    virtual plat::Routine ShowWaitForClose(Narrative narrative) = 0;
};

} // namespace game
