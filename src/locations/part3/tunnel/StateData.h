#pragma once

#include "locations/part3/tunnel/ElementState.h"

namespace game {

// One of an element's four turns: the angle about the view axis that shows the state.
struct StateData {
    ElementState state = ElementState::State_1;
    float rotation = 0.0f; // degrees
};

} // namespace game
