#pragma once

#include "platform/anim/AnimatorEvent.h"

#include <string>
#include <vector>

namespace plat {

// One state of an animator: a clip of a given length, looping or not, with its events.
struct AnimatorState {
    std::string name;
    float duration = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimatorEvent> events; // kept in time order
};

} // namespace plat
