/*
 * Builds the controller an animator plays, call by call or from a JSON document. Events and
 * transitions name their states, so a state has to exist before its events are added; fromJson
 * keeps that order and checks transitions and the default state once all states are in. fromFile
 * reads the document and passes it on to fromJson. Both give null on failure, while addState and
 * addEvent repair or drop a single bad value with a log line.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/assets/JsonFile.h"
#include "platform/assets/JsonNumber.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace plat {

// The reference points into states_, so adding another new state may invalidate it: finish filling
// one state before adding the next. A name already present keeps its events and speed and takes
// the new duration and loop flag.
AnimatorState& AnimatorController::addState(std::string name, float duration, bool loop) {
    if (!std::isfinite(duration) || duration < 0.0f) {
        Log::warn("ANIMATOR", "duration {} of state '{}' turned away: 0 s", duration, name);
        duration = 0.0f;
    }
    if (defaultState_.empty()) {
        defaultState_ = name;
    }
    for (auto& s : states_) {
        if (s.name == name) {
            s.duration = duration;
            s.loop = loop;
            return s;
        }
    }
    states_.push_back({std::move(name), duration, loop, 1.0f, {}});
    return states_.back();
}

void AnimatorController::addEvent(std::string_view state, AnimatorEvent event) {
    auto it =
        std::find_if(states_.begin(), states_.end(), [&](const AnimatorState& s) { return s.name == state; });
    if (it == states_.end()) {
        Log::warn("ANIMATOR", "event '{}' for an unknown state '{}'", event.operation, state);
        return;
    }
    if (!std::isfinite(event.normalizedTime)) {
        Log::warn("ANIMATOR", "event '{}' of '{}' at {} turned away", event.operation, state,
                  event.normalizedTime);
        return;
    }
    // Clamping comes after the finite check, since NaN would pass through clamp and spoil the
    // sorted order.
    event.normalizedTime = std::clamp(event.normalizedTime, 0.0f, 1.0f);
    // upper_bound lands behind equal times, so events of one moment keep the order they were added
    // in: a second event at 0.5 in 0.2, 0.5, 0.8 goes between 0.5 and 0.8.
    auto pos = std::upper_bound(it->events.begin(), it->events.end(), event.normalizedTime,
                                [](float t, const AnimatorEvent& e) { return t < e.normalizedTime; });
    it->events.insert(pos, std::move(event));
}

void AnimatorController::addTransition(AnimatorTransition t) {
    transitions_.push_back(std::move(t));
}

const AnimatorState* AnimatorController::findState(std::string_view name) const {
    for (const auto& s : states_) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::fromJson(const nlohmann::json& j,
                                                                 std::string_view what) {
    auto c = std::make_shared<AnimatorController>();
    try {
        // nlohmann::json keeps object keys sorted, so without a defaultState the first name in
        // that order becomes the default: Idle before Run, however the document lists them.
        for (const auto& [name, s] : j.at("states").items()) {
            const std::string where = "states." + name;
            // st stays valid through the turn, because addEvent changes the state's own event list
            // and not states_.
            AnimatorState& st =
                c->addState(name, JsonNumber::member(s, "duration", 1.0f, where), s.value("loop", false));
            st.speed = JsonNumber::member(s, "speed", 1.0f, where, 0.0f);
            const auto events = s.value("events", nlohmann::json::array());
            for (std::size_t i = 0; i < events.size(); ++i) {
                const auto& e = events[i];
                const std::string at = fmt::format("{}.events[{}]", where, i);
                AnimatorEvent ev;
                ev.normalizedTime = JsonNumber::member(e, "time", 0.0f, at);
                ev.operation = e.at("operation").get<std::string>();
                // One argument at most: int wins over float, then string, then bool. With none of
                // them the argument stays as constructed.
                if (e.contains("int")) {
                    ev.argument = JsonNumber::require<int>(e.at("int"), at + ".int");
                } else if (e.contains("float")) {
                    ev.argument = JsonNumber::require<float>(e.at("float"), at + ".float");
                } else if (e.contains("string")) {
                    ev.argument = e.at("string").get<std::string>();
                } else if (e.contains("bool")) {
                    ev.argument = e.at("bool").get<bool>();
                }
                c->addEvent(name, std::move(ev));
            }
        }
        const auto transitions = j.value("transitions", nlohmann::json::array());
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            const auto& t = transitions[i];
            AnimatorTransition tr;
            tr.from = t.value("from", std::string{});
            tr.to = t.at("to").get<std::string>();
            tr.trigger = t.value("trigger", std::string{});
            tr.boolParameter = t.value("bool", std::string{});
            tr.boolValue = t.value("value", true);
            // Left unset when absent, which means no time condition; that differs from an exitTime
            // of 0.
            if (t.contains("exitTime")) {
                tr.exitTime =
                    JsonNumber::require<float>(t.at("exitTime"), fmt::format("transitions[{}].exitTime", i));
            }
            // One unknown state here rejects the whole document, unlike addEvent, which drops the
            // one event. An empty from passes, as it stands for any state.
            if (!c->findState(tr.to) || (!tr.from.empty() && !c->findState(tr.from))) {
                throw std::runtime_error("transition between unknown states " + tr.from + " -> " + tr.to);
            }
            c->addTransition(std::move(tr));
        }
        const auto params = j.value("parameters", nlohmann::json::object());
        for (const auto& [name, v] : params.items()) {
            if (v.is_boolean()) {
                c->addParameter(name, v.get<bool>());
            } else if (v.is_number_integer()) {
                // Asked before is_number, which is true for integers too: 0 becomes an int
                // parameter, 0.5 and 1.0 become floats.
                c->addParameter(name, JsonNumber::require<int>(v, "parameters." + name));
            } else if (v.is_number()) {
                c->addParameter(name, JsonNumber::require<float>(v, "parameters." + name));
            }
        }
        if (j.contains("defaultState")) {
            const auto d = j.at("defaultState").get<std::string>();
            if (!c->findState(d)) {
                throw std::runtime_error("unknown default state " + d);
            }
            c->setDefaultState(d);
        }
    } catch (const std::exception& e) {
        // Missing keys, wrong types and the two throws above end up here. The half-built
        // controller is released on return and the caller gets null.
        Log::error("ANIMATOR", "{} is not an animator: {}", what, e.what());
        return nullptr;
    }
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::fromFile(const std::filesystem::path& file) {
    std::string why;
    const std::optional<nlohmann::json> doc = JsonFile::read(file, why);
    if (!doc) {
        Log::error("ANIMATOR", "{} {}", file.string(), why);
        return nullptr;
    }
    return fromJson(*doc, file.string());
}

} // namespace plat
