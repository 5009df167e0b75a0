#pragma once

#include "platform/anim/SkeletonEvent.h"

#include <string>
#include <vector>

namespace plat {

// One animation of a skeleton: its length and its events, kept in time order.
struct SkeletonClip {
    std::string name;
    float duration = 0.0f;
    std::vector<SkeletonEvent> events;
};

} // namespace plat
