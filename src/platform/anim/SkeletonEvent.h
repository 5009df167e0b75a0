#pragma once

#include <string>

namespace plat {

// A named moment inside a skeletal clip, with the optional values the animator gave it.
struct SkeletonEvent {
    std::string name;
    float time = 0.0f; // seconds from the clip's start
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

} // namespace plat
