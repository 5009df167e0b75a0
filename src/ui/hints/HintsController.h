#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class Location;

// The hints. Stand-in until the hints step: it only knows the running location.
class HintsController : public plat::Component {
public:
    plat::Handle<Location> location;
};

} // namespace game
