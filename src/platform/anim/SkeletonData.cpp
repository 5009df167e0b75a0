/*
 * Builds and answers questions about a skeleton's clips, slots and skins, held in memory as plain
 * lists and maps. fromFile reads a document and hands it to fromJson, which fills a new object
 * through the same add methods that code can call directly, so both routes get the same checks.
 * Clips must exist before events are added to them, since an event is attached by looking up its
 * clip's name. The find methods return pointers into the stored containers, so later additions can
 * leave them dangling.
 */
#include "platform/anim/SkeletonData.h"

#include "platform/assets/JsonFile.h"
#include "platform/assets/JsonNumber.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace plat {

SkeletonClip& SkeletonData::addAnimation(std::string name, float duration) {
    // A finite length of zero or more also gives addEvent valid bounds for its clamp.
    if (!std::isfinite(duration) || duration < 0.0f) {
        Log::warn("SKELETON", "duration {} of '{}' turned away: 0 s", duration, name);
        duration = 0.0f;
    }
    for (auto& a : animations_) {
        if (a.name == name) {
            a.duration = duration;
            a.events.clear();
            return a;
        }
    }
    // The returned reference holds only until another new clip is added, as growth may move the
    // vector's elements.
    animations_.push_back({std::move(name), duration, {}, ClipMotion::Kind::Auto});
    return animations_.back();
}

void SkeletonData::addEvent(std::string_view animation, SkeletonEvent event) {
    auto it = std::find_if(animations_.begin(), animations_.end(),
                           [&](const SkeletonClip& c) { return c.name == animation; });
    if (it == animations_.end()) {
        Log::warn("SKELETON", "event '{}' for an unknown animation '{}'", event.name, animation);
        return;
    }
    // NaN would pass through the clamp below unchanged and break the ordering that the binary
    // search relies on.
    if (!std::isfinite(event.time)) {
        Log::warn("SKELETON", "event '{}' of '{}' at time {} turned away", event.name, animation, event.time);
        return;
    }
    // With a duration of 0.5, a time of 0.8 becomes 0.5 and a time of -0.1 becomes 0.
    event.time = std::clamp(event.time, 0.0f, it->duration);
    // upper_bound places an event after those of equal time: adding 0.2 to 0.1, 0.2, 0.3 puts it
    // at index 2, so simultaneous events keep the order they were added in.
    auto pos = std::upper_bound(it->events.begin(), it->events.end(), event.time,
                                [](float t, const SkeletonEvent& e) { return t < e.time; });
    it->events.insert(pos, std::move(event));
}

void SkeletonData::addSlot(std::string name, std::string setupAttachment) {
    // A repeated name changes the attachment in place, so the slot keeps its position in the
    // drawing order.
    for (auto& s : slots_) {
        if (s.name == name) {
            s.setupAttachment = std::move(setupAttachment);
            return;
        }
    }
    slots_.push_back({std::move(name), std::move(setupAttachment)});
}

void SkeletonData::addSkin(std::string name, std::map<std::string, std::string> attachments) {
    // A repeated name replaces the whole slot map; nothing is merged from the earlier one.
    skins_[std::move(name)] = std::move(attachments);
}

const SkeletonClip* SkeletonData::findAnimation(std::string_view name) const {
    for (const auto& a : animations_) {
        if (a.name == name) {
            return &a;
        }
    }
    return nullptr;
}

const SkeletonData::Slot* SkeletonData::findSlot(std::string_view name) const {
    for (const auto& s : slots_) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

bool SkeletonData::hasSkin(std::string_view name) const {
    return skins_.find(name) != skins_.end();
}

// A null result means the skin is unknown or has no entry for the slot. A pointer to an empty
// string is different: the skin has an entry, and it names no attachment.
const std::string* SkeletonData::skinAttachment(std::string_view skin, std::string_view slot) const {
    auto it = skins_.find(skin);
    if (it == skins_.end()) {
        return nullptr;
    }
    // The inner map lacks the transparent comparator of skins_, so the lookup needs a real string.
    auto a = it->second.find(std::string(slot));
    return a == it->second.end() ? nullptr : &a->second;
}

bool SkeletonData::canShowAttachment(std::string_view attachment) const {
    // Without this test an empty name would match any slot that has no set-up attachment.
    if (attachment.empty()) {
        return false;
    }
    for (const auto& s : slots_) {
        if (s.setupAttachment == attachment) {
            return true;
        }
    }
    for (const auto& [skin, atts] : skins_) {
        for (const auto& [slot, att] : atts) {
            if (att == attachment) {
                return true;
            }
        }
    }
    for (const auto& clip : animations_) {
        for (const auto& e : clip.events) {
            // A show event names a slot and displays the attachment of the same name, so "hat"
            // counts here only if a slot "hat" exists too.
            if (e.name == SHOW_EVENT && e.stringValue == attachment && findSlot(attachment)) {
                return true;
            }
        }
    }
    return false;
}

// Parsing stops at the first exception, and the partly filled object is dropped, so a caller gets
// a complete skeleton or null.
std::shared_ptr<SkeletonData> SkeletonData::fromJson(const nlohmann::json& j, std::string_view what) {
    auto data = std::make_shared<SkeletonData>();
    try {
        if (!j.is_object()) {
            throw std::runtime_error("not an object");
        }
        if (j.contains("animations")) {
            for (const auto& [name, a] : j.at("animations").items()) {
                const std::string where = "animations." + name;
                // A bare number is the short form: "idle": 1.0 gives a clip of one second with no
                // events.
                if (a.is_number()) {
                    data->addAnimation(name, JsonNumber::require<float>(a, where));
                    continue;
                }
                SkeletonClip& clip = data->addAnimation(
                    name, JsonNumber::require<float>(a.at("duration"), where + ".duration"));
                if (a.contains("motion")) {
                    const auto kind = ClipMotion::kindNamed(a.at("motion").get<std::string>());
                    if (!kind) {
                        throw std::runtime_error("animation '" + name + "' has an unknown motion");
                    }
                    clip.motion = *kind;
                }
                const auto events = a.value("events", nlohmann::json::array());
                for (std::size_t i = 0; i < events.size(); ++i) {
                    const auto& e = events[i];
                    const std::string at = fmt::format("{}.events[{}]", where, i);
                    SkeletonEvent ev;
                    ev.name = e.at("name").get<std::string>();
                    ev.time = JsonNumber::member(e, "time", 0.0f, at);
                    ev.intValue = JsonNumber::member(e, "int", 0, at);
                    ev.floatValue = JsonNumber::member(e, "float", 0.0f, at);
                    ev.stringValue = e.value("string", std::string{});
                    data->addEvent(name, std::move(ev));
                }
            }
        }
        if (j.contains("slots")) {
            const auto& slots = j.at("slots");
            // The array form throws on an entry that isn't a string, while the object form below
            // turns such a value into an empty attachment.
            if (slots.is_array()) {
                for (const auto& name : slots) {
                    data->addSlot(name.get<std::string>());
                }
            } else {
                for (const auto& [name, att] : slots.items()) {
                    data->addSlot(name, att.is_string() ? att.get<std::string>() : std::string{});
                }
            }
        }
        if (j.contains("skins")) {
            for (const auto& [name, s] : j.at("skins").items()) {
                std::map<std::string, std::string> atts;
                for (const auto& [slot, att] : s.items()) {
                    // A null here is stored as an empty string, keeping the slot's entry in the
                    // skin rather than leaving the slot out.
                    atts[slot] = att.is_string() ? att.get<std::string>() : std::string{};
                }
                data->addSkin(name, std::move(atts));
            }
        }
        data->setDefaultSkin(j.value("defaultSkin", std::string{}));
    } catch (const std::exception& e) {
        Log::error("SKELETON", "{} is not a skeleton: {}", what, e.what());
        return nullptr;
    }
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::fromFile(const std::filesystem::path& file) {
    std::string why;
    const std::optional<nlohmann::json> doc = JsonFile::read(file, why);
    if (!doc) {
        Log::error("SKELETON", "{} {}", file.string(), why);
        return nullptr;
    }
    return fromJson(*doc, file.string());
}

} // namespace plat
