#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipMotion.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace plat {

// The state-machine animator stand-in: plays one state of its controller at a time, switches on
// triggers, parameters and exit times, and raises the states' events by operation name on the
// components of its object (through OperationRegistry; a name no component has is logged).
//
// Rules:
// - It runs late in the frame (executionOrder 1000), so a trigger set in any onFrame switches
//   in the same frame; at most one transition per frame.
// - normalizedTime is the state time over its duration; it grows past 1 on a looping state (the
//   whole part counts passes) and stops at 1 on a one-shot.
// - Enabling it (again) starts the default state from 0, unless keepStateOnDisable is set or
//   play() was called while it was disabled. Disabled, it does not advance.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    Animator(const Animator& other); // the controller and settings; starts in the default state

    const AnimatorController* controller() const { return controller_.get(); }
    void setController(std::shared_ptr<const AnimatorController> controller); // enters its default state

    // Enters a state at a normalised time (0 to 1); unknown names are logged and ignored.
    void play(std::string_view state, float normalizedTime = 0.0f);
    const std::string& currentStateName() const;
    bool isInState(std::string_view state) const { return currentStateName() == state; }
    float normalizedTime() const;
    float stateTime() const { return static_cast<float>(time_); }

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value); // NaN and infinities turned away
    float getFloat(std::string_view name) const;

    float speed() const { return speed_; }
    void setSpeed(float speed); // NaN, infinities and negative values turned away
    bool keepStateOnDisable() const { return keepStateOnDisable_; }
    void setKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void setIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    Action<const std::string&> onStateEntered;

    // The motion the state shows on its object's picture (see ClipMotion), for a picture of that
    // size.
    ClipMotion motion(glm::vec2 size) const;

    // Advances by seconds of frame time (the frame loop calls it from onFrame).
    void update(float seconds);

    int executionOrder() const override { return 1000; }
    void onEnabled() override;
    void onDisabled() override;
    void onFrame() override;

private:
    void enter(const AnimatorState* state, double normalizedTime);
    bool fireEvents(double fromN, double toN);
    void raise(const AnimatorEvent& e);
    bool transitionReady(const AnimatorTransition& t, double n) const;
    void resetParameters();

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorState* state_ = nullptr;
    double time_ = 0.0;
    float speed_ = 1.0f;
    bool keepStateOnDisable_ = false;
    bool ignoreTimeScale_ = false;
    bool playedWhileDisabled_ = false;
    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, AnimatorController::Parameter, std::less<>> params_;
};

} // namespace plat
