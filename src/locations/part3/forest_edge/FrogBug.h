#pragma once

#include "locations/part3/forest_edge/FrogAnimationNames.h"
#include "locations/part3/forest_edge/FrogStateNames.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefDrag_2;

// A bug the frog can eat, and what eating it does to the frog's colour.
struct FrogBug {
    plat::Handle<ItemDefDrag_2> BugDrag;
    FrogAnimationNames IdleAnimationName = FrogAnimationNames::green_idle;
    FrogAnimationNames EatAnimationName = FrogAnimationNames::green_eat;
    FrogStateNames FrogStateName = FrogStateNames::Green;
};

} // namespace game
