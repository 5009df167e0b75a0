#pragma once

#include "platform/scene/OperationRegistry.h"

#include <string>

namespace plat {

// An animation event of an animator state: at a normalised time of the state's clip it calls an
// operation by name on the components of the animator's object.
struct AnimatorEvent {
    float normalizedTime = 0.0f; // 0 to 1
    std::string operation;
    OpArg argument;
};

} // namespace plat
