#pragma once

#include <optional>
#include <string>

namespace plat {

// A switch from one state (or any other, when from is empty) to another. Every condition given must
// hold: the trigger is set (and is consumed), the bool parameter has the value, the state's
// normalised time reached exitTime. A transition without any condition never fires.
struct AnimatorTransition {
    std::string from; // empty: any state
    std::string to;
    std::string trigger;
    std::string boolParameter;
    bool boolValue = true;
    std::optional<float> exitTime;
};

} // namespace plat
