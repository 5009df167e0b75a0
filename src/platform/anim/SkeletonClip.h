#pragma once

#include "platform/anim/ClipMotion.h"
#include "platform/anim/SkeletonEvent.h"

#include <string>
#include <vector>

namespace plat {

// One animation of a skeleton: its length, its events (kept in time order) and the motion the
// stand-in shows it with.
struct SkeletonClip {
    std::string name;
    float duration = 0.0f;
    std::vector<SkeletonEvent> events;
    ClipMotion::Kind motion = ClipMotion::Kind::Auto;
};

} // namespace plat
