/*
 * Holds back the base location's start until the portal's arrival reports its end, running that
 * routine on the location itself; without a portal the base start runs at once.
 */
#include "locations/part3/forest_edge/LocForestEdge.h"

#include "locations/part3/forest_edge/PortalControl_ForestEdge.h"
#include "platform/scene/GameObject.h"

namespace game {

void LocForestEdge::locStartPoint() {
    PortalControl_ForestEdge* portal = _portal.get();
    if (!portal) {
        Location::locStartPoint();
        return;
    }
    portal->gameObject().setActive(true);
    plat::Handle<LocForestEdge> self(this);
    startRoutine(portal->StartAnimation([self] {
        if (LocForestEdge* loc = self.get()) {
            loc->Location::locStartPoint();
        }
    }));
}

} // namespace game
