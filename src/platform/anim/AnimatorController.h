#pragma once

#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat {

// The states, transitions and parameters an Animator plays. Built in code or read from JSON:
//   {"defaultState": "Idle",
//    "states": {"Idle": {"duration": 1, "loop": true},
//               "Blue": {"duration": 0.5, "events": [{"time": 1, "operation": "EnableBlue", "int": 2}]}},
//    "transitions": [{"from": "Idle", "to": "Blue", "trigger": "Blue"},
//                    {"from": "Blue", "to": "Idle", "exitTime": 1}, {"to": "Idle", "trigger": "Reset"}],
//    "parameters": {"open": false, "count": 0, "weight": 0.5}}
// An event takes "int", "float", "string" or "bool" as its argument.
class AnimatorController {
public:
    using Parameter = std::variant<bool, int, float>;

    AnimatorState& addState(std::string name, float duration, bool loop); // the first is the default
    void addEvent(std::string_view state, AnimatorEvent event);
    void addTransition(AnimatorTransition t);
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }
    void addParameter(std::string name, Parameter initial) { parameters_[std::move(name)] = initial; }

    const AnimatorState* findState(std::string_view name) const;
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::string& defaultState() const { return defaultState_; }
    const std::map<std::string, Parameter, std::less<>>& parameters() const { return parameters_; }

    // Null (with a log line) when the document is not a controller.
    static std::shared_ptr<AnimatorController> fromJson(const nlohmann::json& j,
                                                        std::string_view what = "animator");
    static std::shared_ptr<AnimatorController> fromFile(const std::filesystem::path& file);

private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
    std::map<std::string, Parameter, std::less<>> parameters_;
};

} // namespace plat
