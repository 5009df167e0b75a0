/*
 * Builds tweens for transforms, colours, camera size and delayed calls, keeps them in one list and
 * moves their playheads on in update(). A factory checks its input, wraps the target in functions
 * that read the start and write the value, and hands back a ref; refused input is answered with an
 * empty one. Punches, shakes, jumps, paths and sequences go through add(), which stamps the frame,
 * default ease and target before the tween joins the list. Callbacks may add or end tweens while
 * the list is being walked, so loops that can run them go by index, and finished entries are
 * erased only at the end of update(). A tween inside a sequence is skipped here, because its
 * sequence drives and ends it.
 */
#include "platform/tween/TweenManager.h"

#include "platform/render/Camera.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/CustomTween.h"
#include "platform/tween/Path.h"
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plat {

namespace {

// How far ahead the tween phase asks for tweens.
constexpr std::size_t kPrefetchAhead = 4;

bool finite3(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The short way round, per angle.
glm::vec3 shortestEnd(glm::vec3 start, glm::vec3 end) {
    for (int i = 0; i < 3; ++i) {
        // fmod first drops whole turns, leaving a difference between -360 and 360, and the
        // branches bring it into the range above -180 up to 180. From 350 to 10 the difference is
        // -340, which becomes 20, so the end is 370 and the angle climbs 20 degrees instead of
        // falling 340. An exact half turn always goes the positive way. The result may lie outside
        // 0 to 360 on purpose: wrapping it would bring the long way back.
        float d = std::fmod(end[i] - start[i], 360.0f);
        if (d > 180.0f) {
            d -= 360.0f;
        } else if (d <= -180.0f) {
            d += 360.0f;
        }
        end[i] = start[i] + d;
    }
    return end;
}

// Which local value a punch or shake offsets.
enum class Channel { Position, Rotation, Scale };

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// Channel grows; writeChannel must gain the same case, or the offset would be read from one
// property and never written. Rotation is handled as local Euler angles, so its offsets are added
// per angle.
glm::vec3 readChannel(const Transform& t, Channel c) {
    switch (c) {
    case Channel::Position:
        return t.localPosition();
    case Channel::Rotation:
        return t.localEulerAngles();
    case Channel::Scale:
        return t.localScale();
    }
    return {};
}

void writeChannel(Transform& t, Channel c, glm::vec3 v) {
    switch (c) {
    case Channel::Position:
        t.setLocalPosition(v);
        break;
    case Channel::Rotation:
        t.setLocalEulerAngles(v);
        break;
    case Channel::Scale:
        t.setLocalScale(v);
        break;
    }
}

} // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine) {}

TweenManager::~TweenManager() = default;

// Zero passes, while NaN, infinities and negative numbers are refused. The text in what only
// serves the log line. Delayed calls use this check for their delay as well.
bool TweenManager::validDuration(float duration, std::string_view what) const {
    if (!std::isfinite(duration) || duration < 0.0f) {
        Log::warn("TWEEN", "{} tween turned away: duration {} is not a finite non-negative number", what,
                  duration);
        return false;
    }
    return true;
}

bool TweenManager::validTarget(const Object& target, std::string_view what) const {
    const auto* go = dynamic_cast<const GameObject*>(&target);
    const auto* c = dynamic_cast<const Component*>(&target);
    // An object whose destroy was requested this frame can still have a live weakSelf(), so the
    // request is asked for separately, through whichever of the two casts succeeds. An Object that
    // is neither a GameObject nor a Component is judged by the weak pointer alone.
    if (target.weakSelf().expired() || (go && go->isDestroyRequested()) || (c && c->isDestroyRequested())) {
        Log::warn("TWEEN", "{} tween turned away: its target is gone", what);
        return false;
    }
    return true;
}

// Every tween must pass through here before it is stepped, since this sets the manager, the birth
// frame and the target binding. The default ease is written now, so a setEase() on the returned
// ref still overrides it. With a null target hasTarget_ stays false and targetKey_ stays null, so
// lookups by target never match the tween.
TweenRef TweenManager::add(std::shared_ptr<Tween> tween, const Object* target) {
    tween->manager_ = this;
    tween->ease_ = defaultEase_; // a sequence ignores it: its tweens have their own
    tween->birthFrame_ = engine_.time().frameCount();
    if (target) {
        tween->hasTarget_ = true;
        tween->target_ = target->weakSelf();
        // The key is the address as an Object pointer, the same form killTweensOf() and
        // isTweening() compare with. It is only compared there, never followed, so it may outlive
        // the target.
        tween->targetKey_ = target;
        tween->targetObject_ = dynamic_cast<const GameObject*>(target);
        tween->targetComponent_ = dynamic_cast<const Component*>(target);
    }
    // The list takes its own share of the tween, so dropping the returned ref does not end it.
    tweens_.push_back(tween);
    return TweenRef(tween);
}

void TweenManager::update() {
    const Time& time = engine_.time();
    const std::uint64_t frame = time.frameCount();
    const double scaled = time.deltaTime();
    const double unscaled = time.unscaledDeltaTime();
    // Tweens made by callbacks during this pass join it (they start without advancing). The list
    // only grows during the pass, so each tween stays owned by it while it runs.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // The bound keeps the index inside the list for the last few tweens. The prefetch is a
        // hint that changes no result; its four 64-byte steps cover the first 256 bytes of the
        // tween.
        if (i + kPrefetchAhead < tweens_.size()) {
            // Each tween is its own allocation; ask for the lines a step reads.
            const char* ahead = reinterpret_cast<const char*>(tweens_[i + kPrefetchAhead].get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
            __builtin_prefetch(ahead + 192);
        }
        // A raw pointer is enough: a callback may make the vector reallocate, but that moves only
        // the shared pointers, not the tweens. Holding a reference to the vector element across
        // goTo() would break on such growth.
        Tween* t = tweens_[i].get();
        if (t->isFinished() || t->isNested() || t->isPaused()) {
            continue;
        }
        // A tween made this frame is stepped with zero time, whether it was made before this pass
        // or by a callback within it. It still goes through goTo(), so one without a delay can
        // start at once, and its first real advance comes next frame.
        double dt = 0.0;
        if (t->birthFrame_ != frame) {
            dt = t->isUnscaled() ? unscaled : scaled;
        }
        t->goTo(t->time_ + dt); // ends it silently when its target is gone
    }
    // The scan for finished and nested tweens runs only after left() was called. The flag is
    // lowered before erasing, so a left() raised while the erased tweens are destroyed is kept for
    // the next update.
    if (leaving_) {
        leaving_ = false;
        std::erase_if(tweens_, [](const auto& t) { return t->isFinished() || t->isNested(); });
    }
}

// Only raises a flag. The entry itself stays in the list until the end of an update, which keeps
// the indexes of the running loops valid.
void TweenManager::left() {
    leaving_ = true;
}

void TweenManager::signal(const std::shared_ptr<RoutineState>& state) {
    engine_.routines().stop(RoutineHandle(state));
}

// ---- transform tweens

TweenRef TweenManager::move(GameObject& target, glm::vec3 end, float duration) {
    // The lambdas keep a raw Transform pointer, so they depend on the tween being tied to this
    // target: goTo() ends the tween once the target is gone, before the pointer would be used
    // again. The same holds for the other transform tweens below.
    Transform* tr = &target.transform();
    return value<glm::vec3>(
        target, [tr] { return tr->position(); }, [tr](const glm::vec3& v) { tr->setPosition(v); }, end,
        duration, "move");
}

TweenRef TweenManager::moveLocal(GameObject& target, glm::vec3 end, float duration) {
    Transform* tr = &target.transform();
    return value<glm::vec3>(
        target, [tr] { return tr->localPosition(); }, [tr](const glm::vec3& v) { tr->setLocalPosition(v); },
        end, duration, "move");
}

namespace {
// One axis of the world or local position; the other axes are read at every write, so tweens on
// different axes of one object work together.
template <bool Local>
std::pair<std::function<float()>, std::function<void(const float&)>> axis(Transform* tr, int i) {
    auto get = [tr, i] { return (Local ? tr->localPosition() : tr->position())[i]; };
    auto set = [tr, i](const float& v) {
        glm::vec3 p = Local ? tr->localPosition() : tr->position();
        p[i] = v;
        if constexpr (Local) {
            tr->setLocalPosition(p);
        } else {
            tr->setPosition(p);
        }
    };
    return {get, set};
}

// Like axis(), the setter reads the whole scale again at each write and replaces one component, so
// scaleX and scaleY can run on one object without undoing each other.
std::pair<std::function<float()>, std::function<void(const float&)>> scaleAxis(Transform* tr, int i) {
    return {[tr, i] { return tr->localScale()[i]; },
            [tr, i](const float& v) {
                glm::vec3 s = tr->localScale();
                s[i] = v;
                tr->setLocalScale(s);
            }};
}
} // namespace

TweenRef TweenManager::moveX(GameObject& target, float end, float duration) {
    // The template argument picks world (false) or local (true) position, and the index picks x, y
    // or z. The five functions after this one differ only in those two.
    auto [g, s] = axis<false>(&target.transform(), 0);
    return value<float>(target, g, s, end, duration, "move");
}
TweenRef TweenManager::moveY(GameObject& target, float end, float duration) {
    auto [g, s] = axis<false>(&target.transform(), 1);
    return value<float>(target, g, s, end, duration, "move");
}
TweenRef TweenManager::moveZ(GameObject& target, float end, float duration) {
    auto [g, s] = axis<false>(&target.transform(), 2);
    return value<float>(target, g, s, end, duration, "move");
}
TweenRef TweenManager::moveLocalX(GameObject& target, float end, float duration) {
    auto [g, s] = axis<true>(&target.transform(), 0);
    return value<float>(target, g, s, end, duration, "move");
}
TweenRef TweenManager::moveLocalY(GameObject& target, float end, float duration) {
    auto [g, s] = axis<true>(&target.transform(), 1);
    return value<float>(target, g, s, end, duration, "move");
}
TweenRef TweenManager::moveLocalZ(GameObject& target, float end, float duration) {
    auto [g, s] = axis<true>(&target.transform(), 2);
    return value<float>(target, g, s, end, duration, "move");
}

TweenRef TweenManager::rotate(GameObject& target, glm::vec3 endEuler, float duration, RotateMode mode) {
    Transform* tr = &target.transform();
    ValueTween<glm::vec3>::EndFix fix;
    // shortestEnd needs the start angles, so it is handed over as a function instead of being
    // applied here, where the tween has not yet read them. For any other mode fix stays unset and
    // no shortening is asked for.
    if (mode == RotateMode::Shortest) {
        fix = shortestEnd;
    }
    return value<glm::vec3>(
        target, [tr] { return tr->eulerAngles(); }, [tr](const glm::vec3& v) { tr->setEulerAngles(v); },
        endEuler, duration, "rotate", fix);
}

TweenRef TweenManager::rotateLocal(GameObject& target, glm::vec3 endEuler, float duration, RotateMode mode) {
    Transform* tr = &target.transform();
    ValueTween<glm::vec3>::EndFix fix;
    if (mode == RotateMode::Shortest) {
        fix = shortestEnd;
    }
    return value<glm::vec3>(
        target, [tr] { return tr->localEulerAngles(); },
        [tr](const glm::vec3& v) { tr->setLocalEulerAngles(v); }, endEuler, duration, "rotate", fix);
}

TweenRef TweenManager::scale(GameObject& target, glm::vec3 end, float duration) {
    Transform* tr = &target.transform();
    return value<glm::vec3>(
        target, [tr] { return tr->localScale(); }, [tr](const glm::vec3& v) { tr->setLocalScale(v); }, end,
        duration, "scale");
}

TweenRef TweenManager::scale(GameObject& target, float uniformEnd, float duration) {
    return scale(target, glm::vec3(uniformEnd), duration);
}
TweenRef TweenManager::scaleX(GameObject& target, float end, float duration) {
    auto [g, s] = scaleAxis(&target.transform(), 0);
    return value<float>(target, g, s, end, duration, "scale");
}
TweenRef TweenManager::scaleY(GameObject& target, float end, float duration) {
    auto [g, s] = scaleAxis(&target.transform(), 1);
    return value<float>(target, g, s, end, duration, "scale");
}
TweenRef TweenManager::scaleZ(GameObject& target, float end, float duration) {
    auto [g, s] = scaleAxis(&target.transform(), 2);
    return value<float>(target, g, s, end, duration, "scale");
}

// ---- punch and shake

namespace {

// Swings the value out from its start and back, fading to nothing at the end. The start sits in a
// shared_ptr because begin and apply are separate function objects that must see the same value. A
// vibrato below 1 counts as 1, and elasticity is held between 0 and 1.
std::shared_ptr<Tween> makePunch(Transform* tr, Channel ch, glm::vec3 punch, float duration, int vibrato,
                                 float elasticity) {
    auto start = std::make_shared<glm::vec3>();
    const float swings = static_cast<float>(std::max(vibrato, 1));
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    CustomTween::Behaviour fns;
    fns.begin = [tr, ch, start](CustomTween&) {
        *start = readChannel(*tr, ch);
        return true;
    };
    fns.apply = [tr, ch, start, punch, swings, elasticity](CustomTween&, float t, int) {
        // The sine makes one half wave per swing, the first along punch and the next against it.
        // Elasticity scales only the backward ones, so 0 removes them and 1 makes them as strong
        // as the forward ones before fading. With 2 swings and elasticity 0.5, t = 0.25 gives 1 *
        // 0.75 = 0.75 of punch, and t = 0.75 gives -0.5 * 0.25 = -0.125.
        float wave = std::sin(std::numbers::pi_v<float> * swings * t);
        if (wave < 0.0f) {
            wave *= elasticity;
        }
        // Cut to zero from t = 1 on, so the last write is exactly the start value, and a fraction
        // beyond 1 cannot turn the fade negative.
        const float fade = t >= 1.0f ? 0.0f : 1.0f - t;
        writeChannel(*tr, ch, *start + punch * (wave * fade));
    };
    return std::make_shared<CustomTween>(std::move(fns), duration);
}

// Draws a list of random offsets when the tween begins and then moves in straight lines from one
// to the next. Since apply ignores the loop number, later passes replay the same offsets. The
// engine is captured by reference and must still exist when the tween starts.
std::shared_ptr<Tween> makeShake(Engine& engine, Transform* tr, Channel ch, float duration,
                                 glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    struct State {
        glm::vec3 start{0.0f};
        std::vector<glm::vec3> knots; // offsets, first and last zero
    };
    auto st = std::make_shared<State>();
    const float spread = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
    // The number of stretches between knots: vibrato per second times duration, at least 2 so that
    // even a very short shake has one knot off the start. Vibrato 10 over 0.5 seconds gives 5
    // stretches and 6 knots, of which the 4 inner ones are random.
    const int count = std::max(2, static_cast<int>(std::lround(std::max(vibrato, 1) * duration)));
    CustomTween::Behaviour fns;
    fns.begin = [&engine, tr, ch, st, strength, spread, count, fadeOut](CustomTween&) {
        st->start = readChannel(*tr, ch);
        st->knots.assign(1, glm::vec3(0.0f));
        Random& rnd = engine.random();
        for (int k = 1; k < count; ++k) {
            // Neighbouring knots lie on opposite sides, which makes the back and forth. With
            // fadeOut the strength drops evenly: for a count of 5 the inner knots get 0.8, 0.6,
            // 0.4 and 0.2.
            const float sign = k % 2 ? 1.0f : -1.0f;
            const float fade = fadeOut ? 1.0f - static_cast<float>(k) / count : 1.0f;
            glm::vec3 o;
            for (int i = 0; i < 3; ++i) {
                // Randomness 0 makes spread 0, so jitter is exactly 1 and the knots keep full
                // strength; a larger spread lets them shrink and lets single axes change side.
                // Each axis takes two draws from the engine's shared generator, so changing this
                // shifts the numbers that later users of it get.
                const float jitter = 1.0f - spread * rnd.value();
                const float flip = rnd.value() < spread * 0.5f ? -1.0f : 1.0f;
                o[i] = strength[i] * sign * flip * jitter * fade;
            }
            st->knots.push_back(o);
        }
        st->knots.push_back(glm::vec3(0.0f));
        return true;
    };
    fns.apply = [tr, ch, st](CustomTween&, float t, int) {
        // Clamping keeps an ease that overshoots inside the list, and a negative f could not be
        // converted to an index. The min keeps i + 1 valid at t = 1, where the last stretch is
        // used with u = 1. With 6 knots, t = 0.5 gives f = 2.5: halfway between knots 2 and 3.
        // begin must have filled the knots before this runs.
        const float f = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(st->knots.size() - 1);
        const std::size_t i = std::min(static_cast<std::size_t>(f), st->knots.size() - 2);
        const float u = f - static_cast<float>(i);
        writeChannel(*tr, ch, st->start + st->knots[i] + (st->knots[i + 1] - st->knots[i]) * u);
    };
    return std::make_shared<CustomTween>(std::move(fns), duration);
}

// Guards the vector and the one float of punches, shakes and jumps; shakes pass their randomness
// in the second place and jumps their power. The values are only tested for being finite, as
// ranges are clamped in the make functions.
bool punchInputOk(glm::vec3 v, float elasticity) {
    if (!finite3(v) || !std::isfinite(elasticity)) {
        Log::warn("TWEEN", "punch/shake tween turned away: a value is not finite");
        return false;
    }
    return true;
}

} // namespace

TweenRef TweenManager::punchPosition(GameObject& target, glm::vec3 punch, float duration, int vibrato,
                                     float elasticity) {
    // The checks stop at the first failure, so one refused call logs one reason. They come before
    // makePunch, so nothing is built for a tween that will not be added.
    if (!punchInputOk(punch, elasticity) || !validDuration(duration, "punch") ||
        !validTarget(target, "punch")) {
        return {};
    }
    return add(makePunch(&target.transform(), Channel::Position, punch, duration, vibrato, elasticity),
               &target);
}

TweenRef TweenManager::punchScale(GameObject& target, glm::vec3 punch, float duration, int vibrato,
                                  float elasticity) {
    if (!punchInputOk(punch, elasticity) || !validDuration(duration, "punch") ||
        !validTarget(target, "punch")) {
        return {};
    }
    return add(makePunch(&target.transform(), Channel::Scale, punch, duration, vibrato, elasticity), &target);
}

TweenRef TweenManager::punchRotation(GameObject& target, glm::vec3 punch, float duration, int vibrato,
                                     float elasticity) {
    if (!punchInputOk(punch, elasticity) || !validDuration(duration, "punch") ||
        !validTarget(target, "punch")) {
        return {};
    }
    return add(makePunch(&target.transform(), Channel::Rotation, punch, duration, vibrato, elasticity),
               &target);
}

TweenRef TweenManager::shakePosition(GameObject& target, float duration, glm::vec3 strength, int vibrato,
                                     float randomness, bool fadeOut) {
    if (!punchInputOk(strength, randomness) || !validDuration(duration, "shake") ||
        !validTarget(target, "shake")) {
        return {};
    }
    // Shakes need the engine for its random generator; the punches above do without it.
    return add(makeShake(engine_, &target.transform(), Channel::Position, duration, strength, vibrato,
                         randomness, fadeOut),
               &target);
}

TweenRef TweenManager::shakeRotation(GameObject& target, float duration, glm::vec3 strength, int vibrato,
                                     float randomness, bool fadeOut) {
    if (!punchInputOk(strength, randomness) || !validDuration(duration, "shake") ||
        !validTarget(target, "shake")) {
        return {};
    }
    return add(makeShake(engine_, &target.transform(), Channel::Rotation, duration, strength, vibrato,
                         randomness, fadeOut),
               &target);
}

TweenRef TweenManager::shakeScale(GameObject& target, float duration, glm::vec3 strength, int vibrato,
                                  float randomness, bool fadeOut) {
    if (!punchInputOk(strength, randomness) || !validDuration(duration, "shake") ||
        !validTarget(target, "shake")) {
        return {};
    }
    return add(makeShake(engine_, &target.transform(), Channel::Scale, duration, strength, vibrato,
                         randomness, fadeOut),
               &target);
}

// ---- jump and path

namespace {

// Moves in a straight line to the end and adds an arc to y for each hop. Fewer than 1 jump counts
// as 1.
std::shared_ptr<Tween> makeJump(Transform* tr, bool local, glm::vec3 end, float power, int jumps,
                                float duration) {
    struct State {
        glm::vec3 start{0.0f};
        glm::vec3 end{0.0f};
    };
    auto st = std::make_shared<State>();
    const float hops = static_cast<float>(std::max(jumps, 1));
    CustomTween::Behaviour fns;
    fns.begin = [tr, local, end, st](CustomTween& self) {
        st->start = local ? tr->localPosition() : tr->position();
        // The relative setting is read when the tween starts, not when it is made, so
        // setRelative() on the returned ref still counts. The absolute end is kept in the shared
        // state because both apply and distance need it.
        st->end = self.relative() ? st->start + end : end;
        return true;
    };
    fns.apply = [tr, local, st, power, hops](CustomTween&, float t, int) {
        glm::vec3 p = st->start + (st->end - st->start) * t;
        // f runs from 0 to 1 within each hop, and 4 * f * (1 - f) is an arc that is 0 at both ends
        // and 1 in the middle, so power is the height of a hop above the line. With 2 jumps, t =
        // 0.25 is the top of the first hop and t = 0.5 touches the line. From t = 1 on the arc is
        // off, so an overshooting ease does not begin another hop.
        const float f = t >= 1.0f ? 0.0f : t * hops - std::floor(t * hops);
        p.y += power * 4.0f * f * (1.0f - f);
        if (local) {
            tr->setLocalPosition(p);
        } else {
            tr->setPosition(p);
        }
    };
    fns.distance = [st] { return static_cast<double>(glm::length(st->end - st->start)); };
    return std::make_shared<CustomTween>(std::move(fns), duration);
}

std::shared_ptr<Tween> makePath(Transform* tr, bool local, std::vector<glm::vec3> points, float duration,
                                PathType type, int resolution) {
    struct State {
        std::optional<Path> path;
        // Starts at -1 and not 0 because a forward sweep leaves out its starting fraction; a
        // waypoint at fraction 0 would otherwise never be reported.
        float lastFraction = -1.0f;
        int lastLoop = 0;
    };
    auto st = std::make_shared<State>();
    CustomTween::Behaviour fns;
    fns.begin = [tr, local, points = std::move(points), type, resolution, st](CustomTween& self) {
        // The path runs from wherever the object is when the tween starts, so that position goes
        // in front of the given points. In relative mode each point is an offset from this start,
        // not from the point before it.
        const glm::vec3 start = local ? tr->localPosition() : tr->position();
        std::vector<glm::vec3> all{start};
        for (const glm::vec3& p : points) {
            all.push_back(self.relative() ? start + p : p);
        }
        st->path = Path::make(type, std::move(all), resolution);
        if (!st->path) {
            Log::warn("TWEEN", "path tween turned away: the points do not make a path");
            return false;
        }
        return true;
    };
    fns.apply = [tr, local, st](CustomTween& self, float t, int loop) {
        const Path& path = *st->path;
        // Every waypoint crossed between two fractions, in the order crossed.
        auto sweep = [&](float from, float to) {
            const std::size_t n = path.waypointCount();
            for (std::size_t k = 0; k < n; ++k) {
                const std::size_t i = to >= from ? k : n - 1 - k;
                const float w = path.waypointFraction(i);
                // The range leaves out the fraction it comes from and includes the one it goes to,
                // so a waypoint hit exactly in one step is not reported again by the next. Moving
                // backwards mirrors both the range and the order.
                if (to >= from ? (from < w && w <= to) : (to <= w && w < from)) {
                    self.fireWaypoint(static_cast<int>(i));
                }
            }
        };
        if (loop != st->lastLoop) {
            // Finish the pass that ended: its last waypoint is reached even between frames.
            const bool yoyo = self.loopType() == LoopType::Yoyo;
            // A Yoyo pass with an odd number runs backwards and ends at 0, every other pass ends
            // at 1. After Yoyo the next pass goes on from that same end, otherwise it starts
            // afresh at -1. When a restarting tween goes from 0.9 to 0.1 of the next pass, the
            // sweeps are 0.9 to 1 and then -1 to 0.1.
            const float passEnd = yoyo && st->lastLoop % 2 == 1 ? 0.0f : 1.0f;
            sweep(st->lastFraction, passEnd);
            st->lastFraction = yoyo ? passEnd : -1.0f;
            st->lastLoop = loop;
        }
        const glm::vec3 p = path.pointAt(t);
        if (local) {
            tr->setLocalPosition(p);
        } else {
            tr->setPosition(p);
        }
        // The object is already moved and the new fraction stored before these callbacks run, so a
        // waypoint callback sees the object at its new place.
        const float last = st->lastFraction;
        st->lastFraction = t;
        sweep(last, t);
    };
    // Stays 0 until begin has made the path, so a speed-based tween may ask for the length only
    // after that.
    fns.distance = [st] { return st->path ? static_cast<double>(st->path->length()) : 0.0; };
    return std::make_shared<CustomTween>(std::move(fns), duration);
}

bool pointsOk(const std::vector<glm::vec3>& points, PathType type) {
    if (points.empty() || !std::all_of(points.begin(), points.end(), finite3)) {
        Log::warn("TWEEN", "path tween turned away: no points, or a point is not finite");
        return false;
    }
    // The start position is not counted, since makePath adds it later: 6 points make two curves,
    // the first beginning at the object itself. An empty list is refused above, as 0 would pass
    // the remainder test.
    if (type == PathType::CubicBezier && points.size() % 3 != 0) {
        Log::warn("TWEEN", "path tween turned away: Bezier points come in threes (control, control, end)");
        return false;
    }
    return true;
}

} // namespace

TweenRef TweenManager::jump(GameObject& target, glm::vec3 end, float jumpPower, int jumps, float duration) {
    if (!punchInputOk(end, jumpPower) || !validDuration(duration, "jump") || !validTarget(target, "jump")) {
        return {};
    }
    return add(makeJump(&target.transform(), false, end, jumpPower, jumps, duration), &target);
}

TweenRef TweenManager::jumpLocal(GameObject& target, glm::vec3 end, float jumpPower, int jumps,
                                 float duration) {
    if (!punchInputOk(end, jumpPower) || !validDuration(duration, "jump") || !validTarget(target, "jump")) {
        return {};
    }
    return add(makeJump(&target.transform(), true, end, jumpPower, jumps, duration), &target);
}

TweenRef TweenManager::path(GameObject& target, std::vector<glm::vec3> points, float duration, PathType type,
                            int resolution) {
    if (!pointsOk(points, type) || !validDuration(duration, "path") || !validTarget(target, "path")) {
        return {};
    }
    return add(makePath(&target.transform(), false, std::move(points), duration, type, resolution), &target);
}

TweenRef TweenManager::pathLocal(GameObject& target, std::vector<glm::vec3> points, float duration,
                                 PathType type, int resolution) {
    if (!pointsOk(points, type) || !validDuration(duration, "path") || !validTarget(target, "path")) {
        return {};
    }
    return add(makePath(&target.transform(), true, std::move(points), duration, type, resolution), &target);
}

// ---- others

TweenRef TweenManager::alpha(const Object& target, std::function<Color()> getter,
                             std::function<void(const Color&)> setter, float endAlpha, float duration) {
    // A missing function gives an empty ref without a log line, unlike the other refusals here.
    if (!getter || !setter) {
        return {};
    }
    return value<float>(
        target, [getter] { return getter().a; },
        [getter, setter](const float& a) { setter(getter().withAlpha(a)); }, endAlpha, duration, "alpha");
}

TweenRef TweenManager::orthoSize(Camera& camera, float end, float duration) {
    Camera* cam = &camera;
    return value<float>(
        camera, [cam] { return cam->orthographicSize(); },
        [cam](const float& v) { cam->setOrthographicSize(v); }, end, duration, "camera size");
}

SequenceRef TweenManager::sequence() {
    auto seq = std::make_shared<Sequence>();
    // Without a target the sequence is out of reach for killTweensOf() and isTweening(), but
    // killById() and killAll() still find it. The ref from add() is dropped because the caller
    // needs a SequenceRef to the same object.
    add(seq, nullptr);
    return SequenceRef(seq);
}

SequenceRef TweenManager::sequence(const Object& target) {
    if (!validTarget(target, "sequence")) {
        return {};
    }
    auto seq = std::make_shared<Sequence>();
    add(seq, &target);
    return SequenceRef(seq);
}

TweenRef TweenManager::delayedCall(const Object& target, float delay, std::function<void()> fn) {
    if (!validDuration(delay, "delayed call")) {
        return {};
    }
    // The wait is an interval inside a sequence tied to the target, so the call can be paused or
    // killed through the returned ref like other tweens, and killTweensOf() reaches it.
    SequenceRef seq = sequence(target);
    seq.appendInterval(delay).appendCallback(std::move(fn));
    return seq;
}

int TweenManager::killTweensOf(const Object& target, bool complete) {
    int n = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // Holds a share of the tween while kill() runs its callbacks, and the size is read again
        // each round, so matching tweens made by those callbacks are ended too. Paused tweens are
        // included. A sequence counts as one in the result, and its nested tweens are left to it.
        std::shared_ptr<Tween> t = tweens_[i];
        if (t->targetKey_ == &target && !t->isFinished() && !t->isNested()) {
            t->kill(complete);
            ++n;
        }
    }
    return n;
}

int TweenManager::killById(std::string_view id, bool complete) {
    int n = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        if (t->id() == id && !t->isFinished() && !t->isNested()) {
            t->kill(complete);
            ++n;
        }
    }
    return n;
}

// Ends everything without jumping to the end, so values stay where they are, while onKill
// callbacks still run.
void TweenManager::killAll() {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        if (!t->isFinished() && !t->isNested()) {
            t->kill(false);
        }
    }
}

bool TweenManager::isTweening(const Object& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        // targetGone() is asked as well because a tween whose target vanished stays unfinished
        // until update() reaches it. Paused tweens and those still in their delay count as
        // tweening.
        return t->targetKey_ == &target && !t->isFinished() && !t->isNested() && !t->targetGone();
    });
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        // The same test as isTweening() without the target, so a sequence counts once however many
        // tweens it holds. The list's size would be too high, as it may still hold finished
        // entries until update() erases them.
        return !t->isFinished() && !t->isNested() && !t->targetGone();
    }));
}

} // namespace plat
