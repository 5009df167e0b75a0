#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class CamFocusData;
class ClockTowerBalloonControl;
class ClockTowerWaldoControl;
class INarrativeCloud;
class TicketControl;

// The ticket from the booth: its click starts Waldo's talk with the sheriff, the camera goes to
// Waldo, he takes his head cover off, says his last word, and the square ends once.
class LastItem_ClockTower : public ItemLastElementToFind {
public:
    plat::Handle<TicketControl> _ticketControl;
    plat::Handle<INarrativeCloud> _narrativeCloud;
    plat::Handle<CamFocusData> _cameraTarget;
    plat::Handle<ClockTowerWaldoControl> _waldo;
    plat::Handle<ClockTowerBalloonControl> _ballon;
    // Where his cloud sits, and how big, for his last word (local to its parent).
    glm::vec3 lastLineCloudPos{0.0f};
    glm::vec3 lastLineCloudScale{1.0f};

    bool isCompleted() const { return _completed; }

    void activate() override;

private:
    plat::Routine StartWaldoToSherifDialogue();
    void revealed();
    plat::Routine sayLastWord();

    bool _dialogueStarted = false;
    bool _completed = false;
};

} // namespace game
