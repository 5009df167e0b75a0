/*
 * Reads a layout from JSON into typed maps and answers look-ups by name. fromFile hands the parsed
 * file to fromJson, which runs read() and puts the source in front of whatever error comes out of
 * it. Objects, background, skeletons and sounds are checked while loading, whereas tunables stay
 * raw JSON and are checked by the accessor that asks for them, since only the caller knows the
 * wanted type. Optional object fields fall back to the defaults in ObjectLayout.
 */
#include "interaction/layout/LocationLayout.h"

#include "platform/assets/JsonFile.h"
#include "platform/assets/JsonNumber.h"

#include <fmt/format.h>
#include <stdexcept>

namespace game {

namespace {

using plat::JsonNumber;

// Sorting orders are 16-bit, as on the phone engine.
constexpr int kOrderMin = -32768;
constexpr int kOrderMax = 32767;

// Takes exactly two numbers. The field path goes into the error text, so a bad entry can be found
// in the file.
glm::vec2 vec2Of(const nlohmann::json& j, const std::string& field) {
    if (!j.is_array() || j.size() != 2) {
        throw std::runtime_error(fmt::format("'{}' is not valid: {}", field, j.dump()));
    }
    return {JsonNumber::require<float>(j[0], field), JsonNumber::require<float>(j[1], field)};
}

glm::vec2 vec2Member(const nlohmann::json& o, const char* key, glm::vec2 fallback, const std::string& where) {
    auto it = o.find(key);
    // Only an absent key gives the fallback; a key that is present with null or a wrong shape
    // throws. The path is joined from both parts, as in "objects.Goose.pos".
    return it == o.end() ? fallback : vec2Of(*it, where + "." + key);
}

plat::Color colorOf(const nlohmann::json& o, const char* key, plat::Color fallback,
                    const std::string& where) {
    auto c = o.find(key);
    if (c == o.end()) {
        return fallback;
    }
    const std::string field = where + "." + key;
    // Alpha is not optional: [1, 0, 0] is refused, [1, 0, 0, 1] is opaque red.
    if (!c->is_array() || c->size() != 4) {
        throw std::runtime_error(fmt::format("'{}' is not valid: {}", field, c->dump()));
    }
    return {JsonNumber::require((*c)[0], field, 0.0f, 1.0f), JsonNumber::require((*c)[1], field, 0.0f, 1.0f),
            JsonNumber::require((*c)[2], field, 0.0f, 1.0f), JsonNumber::require((*c)[3], field, 0.0f, 1.0f)};
}

LocationLayout::ObjectLayout objectOf(const nlohmann::json& o, const std::string& name,
                                      const std::string& where) {
    LocationLayout::ObjectLayout ol;
    ol.pos = vec2Member(o, "pos", ol.pos, where);
    ol.size = vec2Member(o, "size", ol.size, where);
    ol.color = colorOf(o, "color", ol.color, where);
    // value() uses the default only for an absent key. A present value of another type, such as a
    // number, makes the JSON library throw, and fromJson adds the source to that message.
    ol.collider = o.value("collider", ol.collider);
    ol.radius = JsonNumber::member(o, "radius", ol.radius, where, 0.0f);
    const nlohmann::json points = o.value("points", nlohmann::json::array());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The index is part of the path, so a bad third point is reported as "points[2]" under its
        // object.
        ol.points.push_back(vec2Of(points[i], fmt::format("{}.points[{}]", where, i)));
    }
    ol.layer = o.value("layer", ol.layer);
    ol.order = JsonNumber::member(o, "order", ol.order, where, kOrderMin, kOrderMax);
    ol.pivot = vec2Member(o, "pivot", ol.pivot, where);
    if (auto p = o.find("picture"); p != o.end()) {
        // An object without a picture leaves the key out; an empty text is refused. The empty
        // ol.picture therefore means that none was given.
        if (!p->is_string() || p->get<std::string>().empty()) {
            throw std::runtime_error(fmt::format("picture of '{}' is no text", name));
        }
        ol.picture = p->get<std::string>();
    }
    const std::string shape = o.value("shape", std::string("box"));
    if (shape != "box" && shape != "soft") {
        throw std::runtime_error(fmt::format("'{}' has an unknown shape '{}'", name, shape));
    }
    // Read for every entry, but LocationBuilder looks at it only when it builds scenery.
    ol.softShape = shape == "soft";
    return ol;
}

} // namespace

LocationLayout LocationLayout::fromJson(const nlohmann::json& j, std::string source) {
    LocationLayout layout;
    layout.source_ = std::move(source);
    try {
        layout.read(j);
    } catch (const std::exception& e) {
        // source was moved from above, so the message has to use layout.source_. Catching
        // std::exception also covers errors thrown by the JSON library, so they name the layout
        // too.
        throw std::runtime_error(fmt::format("layout {}: {}", layout.source_, e.what()));
    }
    return layout;
}

void LocationLayout::read(const nlohmann::json& j) {
    if (!j.is_object()) {
        throw std::runtime_error("not an object");
    }
    // value() returns a copy, and an empty object when the section is absent, so its loop does
    // nothing. The copies need names because items() only refers to its object, and looping over
    // the items() of a temporary would leave that reference dangling.
    const nlohmann::json objects = j.value("objects", nlohmann::json::object());
    const nlohmann::json skeletons = j.value("skeletons", nlohmann::json::object());
    const nlohmann::json sounds = j.value("sounds", nlohmann::json::object());
    for (const auto& [name, o] : objects.items()) {
        objects_[name] = objectOf(o, name, "objects." + name);
    }
    // Anything but an object counts as no background: background_ stays empty, and LocationBuilder
    // then makes neither backdrop nor scenery.
    if (auto bg = j.find("background"); bg != j.end() && bg->is_object()) {
        Background b;
        b.sky = colorOf(*bg, "sky", b.sky, "background");
        b.ground = colorOf(*bg, "ground", b.ground, "background");
        b.horizon = JsonNumber::member(*bg, "horizon", b.horizon, "background");
        const nlohmann::json scenery = bg->value("scenery", nlohmann::json::object());
        for (const auto& [name, o] : scenery.items()) {
            ObjectLayout ol = objectOf(o, name, "background.scenery." + name);
            // objectOf has already filled in "Default", so ol cannot tell whether a layer was
            // given. The JSON is asked instead, and an explicit "Default" is kept.
            if (o.find("layer") == o.end()) {
                ol.layer = "Background";
            }
            b.scenery.emplace_back(name, std::move(ol));
        }
        background_ = std::move(b);
    }
    for (const auto& [name, s] : skeletons.items()) {
        auto data = plat::SkeletonData::fromJson(s, name);
        if (!data) {
            throw std::runtime_error(fmt::format("skeleton '{}' is not valid", name));
        }
        skeletons_[name] = std::move(data);
    }
    for (const auto& [name, length] : sounds.items()) {
        sounds_[name] = JsonNumber::require(length, "sounds." + name, 0.0f);
    }
    // Kept unparsed, so a tunable of the wrong type fails at its first use and not while loading.
    tunables_ = j.value("tunables", nlohmann::json::object());
}

LocationLayout LocationLayout::fromFile(const std::filesystem::path& file) {
    std::string why;
    const std::optional<nlohmann::json> j = plat::JsonFile::read(file, why);
    if (!j) {
        throw std::runtime_error(fmt::format("layout file '{}' {}", file.string(), why));
    }
    return fromJson(*j, file.string());
}

// Never returns, which is why the look-ups may use their iterator straight after the check that
// calls it.
void LocationLayout::missing(const char* what, const std::string& name) const {
    throw std::runtime_error(fmt::format("layout {} has no {} '{}'", source_, what, name));
}

// The reference points into this layout's map, so it is valid only while the layout lives.
const LocationLayout::ObjectLayout& LocationLayout::object(const std::string& name) const {
    auto it = objects_.find(name);
    if (it == objects_.end()) {
        missing("object", name);
    }
    return it->second;
}

std::shared_ptr<const plat::SkeletonData> LocationLayout::skeleton(const std::string& name) const {
    auto it = skeletons_.find(name);
    if (it == skeletons_.end()) {
        missing("skeleton", name);
    }
    return it->second;
}

float LocationLayout::soundLength(const std::string& name) const {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        missing("sound", name);
    }
    return it->second;
}

const nlohmann::json& LocationLayout::tunableJson(const std::string& name) const {
    auto it = tunables_.find(name);
    if (it == tunables_.end()) {
        missing("tunable", name);
    }
    return *it;
}

float LocationLayout::tunable(const std::string& name) const {
    const auto& j = tunableJson(name);
    if (auto v = JsonNumber::get<float>(j)) {
        return *v;
    }
    throw std::runtime_error(
        fmt::format("layout {}: tunable '{}' is not valid: {}", source_, name, j.dump()));
}

glm::vec2 LocationLayout::tunableVec2(const std::string& name) const {
    const auto& j = tunableJson(name);
    if (!j.is_array() || j.size() != 2) {
        throw std::runtime_error(fmt::format("layout {}: tunable '{}' is not a pair", source_, name));
    }
    try {
        return vec2Of(j, "tunables." + name);
    } catch (const std::exception& e) {
        // vec2Of knows just the field, so the source is added here; tunableColor and tunableCurve
        // do the same.
        throw std::runtime_error(fmt::format("layout {}: {}", source_, e.what()));
    }
}

std::string LocationLayout::tunableText(const std::string& name) const {
    const auto& j = tunableJson(name);
    if (!j.is_string()) {
        throw std::runtime_error(fmt::format("layout {}: tunable '{}' is not a text", source_, name));
    }
    return j.get<std::string>();
}

plat::Color LocationLayout::tunableColor(const std::string& name) const {
    (void)tunableJson(name); // a missing one fails naming it
    try {
        // colorOf searches by key itself and needs a fallback, but white is never returned: the
        // line above has already thrown for a missing name.
        return colorOf(tunables_, name.c_str(), plat::Color::white(), "tunables");
    } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("layout {}: {}", source_, e.what()));
    }
}

std::vector<int> LocationLayout::tunableInts(const std::string& name) const {
    const auto& j = tunableJson(name);
    std::vector<int> out;
    // A value that is no array is replaced by [null], whose single element is no whole number, so
    // one check refuses both cases. 7 throws this way, while [] gives an empty list.
    for (const auto& v : j.is_array() ? j : nlohmann::json::array({nullptr})) {
        const auto n = JsonNumber::get<int>(v);
        if (!n) {
            throw std::runtime_error(
                fmt::format("layout {}: tunable '{}' is not a list of whole numbers", source_, name));
        }
        out.push_back(*n);
    }
    return out;
}

plat::AnimationCurve LocationLayout::tunableCurve(const std::string& name) const {
    const auto& j = tunableJson(name);
    std::vector<plat::AnimationCurve::Key> keys;
    const std::string field = "tunables." + name;
    try {
        // Unlike tunableInts, an empty list is refused: a curve needs at least one key.
        if (!j.is_array() || j.empty()) {
            throw std::runtime_error(fmt::format("'{}' is not valid: {}", field, j.dump()));
        }
        for (const auto& k : j) {
            if (!k.is_array() || k.size() != 4) {
                throw std::runtime_error(fmt::format("'{}' is not valid: {}", field, k.dump()));
            }
            keys.push_back({JsonNumber::require<float>(k[0], field), JsonNumber::require<float>(k[1], field),
                            JsonNumber::require<float>(k[2], field),
                            JsonNumber::require<float>(k[3], field)});
        }
    } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("layout {}: {}", source_, e.what()));
    }
    return plat::AnimationCurve(std::move(keys));
}

int LocationLayout::numbered(const std::string& prefix) const {
    int n = 0;
    // Counting stops at the first gap: with Key0, Key1 and Key3 the prefix "Key" gives 2.
    while (hasObject(prefix + std::to_string(n))) {
        ++n;
    }
    // Zero is never returned. A prefix without a first object throws, naming it as "Key0", so a
    // renamed row does not pass as an empty one.
    if (n == 0) {
        missing("object", prefix + "0");
    }
    return n;
}

} // namespace game
