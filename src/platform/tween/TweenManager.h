#pragma once

#include "platform/log/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PathType.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/SequenceRef.h"
#include "platform/tween/TweenRef.h"
#include "platform/tween/TweenValue.h"
#include "platform/tween/ValueTween.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace plat {

class Camera;
class Engine;
class GameObject;
class Object;
struct RoutineState;

// Makes and runs the tweens. Every tween is bound to a target (a game object or a component) and
// ends silently, with no callback, when the target is destroyed (a destroy requested this frame
// counts). The engine calls update() once per frame after routines and task continuations.
//
// Timing: values are applied in the tween phase, oldest tween first, so a newer tween on the same
// property wins. A tween made during a frame starts in that frame's tween phase without
// advancing (after a zero delay its start values are read, onStart runs and the first value is
// applied), then advances by the frame time of every later frame; one made between frames counts
// the next frame's time. Scaled tweens follow the time scale (0 freezes them).
//
// Bad input (non-finite end values, durations or speeds, negative durations, a target that is
// gone) is turned away with a log line: no tween is made, the target is left as it was, and the
// returned handle is inactive (isDone() is true at once).
class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void update();
    Engine& engine() const { return engine_; }

    // The ease of every tween made from now on unless it sets its own (OutQuad at first).
    Ease defaultEase() const { return defaultEase_; }
    void setDefaultEase(Ease ease) { defaultEase_ = ease; }

    // Position, world or local, whole or one axis.
    TweenRef move(GameObject& target, glm::vec3 end, float duration);
    TweenRef moveLocal(GameObject& target, glm::vec3 end, float duration);
    TweenRef moveX(GameObject& target, float end, float duration);
    TweenRef moveY(GameObject& target, float end, float duration);
    TweenRef moveZ(GameObject& target, float end, float duration);
    TweenRef moveLocalX(GameObject& target, float end, float duration);
    TweenRef moveLocalY(GameObject& target, float end, float duration);
    TweenRef moveLocalZ(GameObject& target, float end, float duration);

    // Euler angles in degrees.
    TweenRef rotate(GameObject& target, glm::vec3 endEuler, float duration,
                    RotateMode mode = RotateMode::Shortest);
    TweenRef rotateLocal(GameObject& target, glm::vec3 endEuler, float duration,
                         RotateMode mode = RotateMode::Shortest);

    // Local scale.
    TweenRef scale(GameObject& target, glm::vec3 end, float duration);
    TweenRef scale(GameObject& target, float uniformEnd, float duration);
    TweenRef scaleX(GameObject& target, float end, float duration);
    TweenRef scaleY(GameObject& target, float end, float duration);
    TweenRef scaleZ(GameObject& target, float end, float duration);

    // Swings out by punch and back, vibrato half-swings over the duration, fading to the start;
    // elasticity (0..1) scales the swings past the start. Local values.
    TweenRef punchPosition(GameObject& target, glm::vec3 punch, float duration, int vibrato = 10,
                           float elasticity = 1.0f);
    TweenRef punchScale(GameObject& target, glm::vec3 punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
    TweenRef punchRotation(GameObject& target, glm::vec3 punch, float duration, int vibrato = 10,
                           float elasticity = 1.0f);

    // Random offsets up to strength, vibrato changes per second, back at the start at the end;
    // randomness (0..180) spreads the swings. Uses the engine's random source. Local values.
    TweenRef shakePosition(GameObject& target, float duration, glm::vec3 strength, int vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);
    TweenRef shakeRotation(GameObject& target, float duration, glm::vec3 strength, int vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);
    TweenRef shakeScale(GameObject& target, float duration, glm::vec3 strength, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);

    // Moves to end while hopping `jumps` times up to jumpPower along y.
    TweenRef jump(GameObject& target, glm::vec3 end, float jumpPower, int jumps, float duration);
    TweenRef jumpLocal(GameObject& target, glm::vec3 end, float jumpPower, int jumps, float duration);

    // From the current position through the points, at an even speed along the curve (see
    // PathType for the point layout). resolution: samples per segment for measuring it.
    TweenRef path(GameObject& target, std::vector<glm::vec3> points, float duration,
                  PathType type = PathType::CatmullRom, int resolution = 10);
    TweenRef pathLocal(GameObject& target, std::vector<glm::vec3> points, float duration,
                       PathType type = PathType::CatmullRom, int resolution = 10);

    // Any float, vec2, vec3 or colour reached through a getter and a setter; the target is the
    // object that owns the value (colours, alphas, material floats, volumes).
    template <TweenableValue T>
    TweenRef to(const Object& target, std::type_identity_t<std::function<T()>> getter,
                std::type_identity_t<std::function<void(const T&)>> setter, const T& endValue,
                float duration);

    // Only the alpha of a colour property: its red, green and blue are read at every write, so
    // a colour change made meanwhile is kept.
    TweenRef alpha(const Object& target, std::function<Color()> getter,
                   std::function<void(const Color&)> setter, float endAlpha, float duration);

    TweenRef orthoSize(Camera& camera, float end, float duration);

    SequenceRef sequence();
    SequenceRef sequence(const Object& target);
    // Calls fn after delay seconds (a sequence bound to the target).
    TweenRef delayedCall(const Object& target, float delay, std::function<void()> fn);

    // Kill: never calls the completion unless complete is true; returns how many were killed.
    // Only top-level tweens are found (a tween in a sequence goes with its sequence).
    int killTweensOf(const Object& target, bool complete = false);
    int killById(std::string_view id, bool complete = false);
    void killAll();
    bool isTweening(const Object& target) const;
    std::size_t activeCount() const;

    // Internal: ends a completion handle, resuming the routines that await it.
    void signal(const std::shared_ptr<RoutineState>& state);

private:
    bool validDuration(float duration, std::string_view what) const;
    bool validTarget(const Object& target, std::string_view what) const;
    TweenRef add(std::shared_ptr<Tween> tween, const Object* target);
    template <class T>
    TweenRef value(const Object& target, std::function<T()> getter, std::function<void(const T&)> setter,
                   const T& endValue, float duration, std::string_view what,
                   typename ValueTween<T>::EndFix fix = {});

    friend class Tween;
    friend class Sequence;
    void left(); // a tween finished or went into a sequence: the list has some to drop

    Engine& engine_;
    std::vector<std::shared_ptr<Tween>> tweens_; // oldest first
    bool leaving_ = false;
    Ease defaultEase_ = Ease::OutQuad;
};

template <class T>
TweenRef TweenManager::value(const Object& target, std::function<T()> getter,
                             std::function<void(const T&)> setter, const T& endValue, float duration,
                             std::string_view what, typename ValueTween<T>::EndFix fix) {
    if (!TweenValue<T>::finite(endValue)) {
        Log::warn("TWEEN", "{} tween turned away: end value is not finite", what);
        return {};
    }
    if (!validDuration(duration, what) || !validTarget(target, what) || !getter || !setter) {
        return {};
    }
    return add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration,
                                               std::move(fix)),
               &target);
}

template <TweenableValue T>
TweenRef TweenManager::to(const Object& target, std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(const T&)>> setter, const T& endValue,
                          float duration) {
    return value<T>(target, std::move(getter), std::move(setter), endValue, duration, "value");
}

} // namespace plat
