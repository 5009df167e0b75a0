/*
 * Links the last goal to its two controllers: activate starts Radad's clue routine on this object,
 * then listens for the portal being entered and reports completion.
 */
#include "locations/part3/going_home/LastItem_GoingHome.h"

#include "locations/part3/going_home/PortalControl_GoingHome.h"
#include "locations/part3/going_home/RadadControl_GoingHome.h"

namespace game {

void LastItem_GoingHome::activate() {
    if (RadadControl_GoingHome* radad = _radadControl.get()) {
        startRoutine(radad->EnableClue());
    }
    PortalControl_GoingHome* portal = _portal.get();
    if (!portal) {
        return;
    }
    plat::Handle<LastItem_GoingHome> self(this);
    portal->OnPortalEnter.add([self] {
        // A second portal event finds _completed set and reports nothing; a destroyed goal is
        // skipped.
        if (LastItem_GoingHome* goal = self.get(); goal && !goal->_completed) {
            goal->_completed = true;
            goal->lastActionCompletedCallback.invoke(true);
        }
    });
}

} // namespace game
