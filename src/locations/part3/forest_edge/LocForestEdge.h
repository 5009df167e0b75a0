#pragma once

#include "core/run/Location.h"
#include "platform/scene/Handle.h"

namespace game {

class PortalControl_ForestEdge;

// The edge of a forest beyond the portal: the first location of the third part, entered by the
// portal's arrival before the sheriff's opening line.
class LocForestEdge : public Location {
public:
    plat::Handle<PortalControl_ForestEdge> _portal;

    LocName locName() const override { return LocName::ForestEdge; }
    void locStartPoint() override;
};

} // namespace game
