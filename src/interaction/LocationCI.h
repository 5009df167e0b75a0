#pragma once

#include "core/Location.h"
#include "platform/scene/Action.h"

namespace game {

// A collectible code item of a code-item location. Stand-in until the code-item locations step.
class CI_Collectable : public plat::Component {
public:
    int index = 0;
};

// A code-item variant of a location. Stand-in until the code-item locations step: only the
// collected event the run listens to.
class LocationCI : public Location {
public:
    plat::Action<CI_Collectable*> OnCICollected;
};

} // namespace game
