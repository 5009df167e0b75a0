/*
 * Reads a location's layout from JSON and answers lookups by name. A file is parsed and passed to
 * fromJson, which fills the tables of objects, scenery, skeletons and sounds. Tunables stay raw
 * JSON and are checked for type when asked for. Absent optional fields keep their defaults, while
 * unknown names and broken entries throw an error that names the layout.
 */
#include "locations/kit/LocationLayout.h"

#include <fmt/format.h>
#include <fstream>
#include <stdexcept>

namespace game {

namespace {

// An absent field arrives here as null and gives the fallback, as does an array of the wrong
// length such as [1, 2, 3]. A pair holding something other than numbers throws from the JSON
// library.
glm::vec2 vec2Of(const nlohmann::json& j, glm::vec2 fallback) {
    if (!j.is_array() || j.size() != 2) {
        return fallback;
    }
    return {j[0].get<float>(), j[1].get<float>()};
}

// Needs all four components: [1, 0, 0] without alpha gives the fallback.
plat::Color colorOf(const nlohmann::json& o, const char* key, plat::Color fallback) {
    auto c = o.find(key);
    if (c == o.end() || !c->is_array() || c->size() != 4) {
        return fallback;
    }
    return {(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(), (*c)[3].get<float>()};
}

LocationLayout::ObjectLayout objectOf(const nlohmann::json& o, const std::string& source,
                                      const std::string& name) {
    // The defaults live in ObjectLayout itself: each field is read with its own current value as
    // the fallback.
    LocationLayout::ObjectLayout ol;
    ol.pos = vec2Of(o.value("pos", nlohmann::json()), ol.pos);
    ol.size = vec2Of(o.value("size", nlohmann::json()), ol.size);
    ol.color = colorOf(o, "color", ol.color);
    ol.collider = o.value("collider", ol.collider);
    ol.radius = o.value("radius", ol.radius);
    const nlohmann::json points = o.value("points", nlohmann::json::array());
    for (const auto& p : points) {
        // A malformed point becomes (0, 0) and is not dropped, so the later points keep their
        // indexes.
        ol.points.push_back(vec2Of(p, {0.0f, 0.0f}));
    }
    ol.layer = o.value("layer", ol.layer);
    ol.order = o.value("order", ol.order);
    ol.pivot = vec2Of(o.value("pivot", nlohmann::json()), ol.pivot);
    // Leaving the picture out is allowed; giving an empty or non-text one is an error.
    if (auto p = o.find("picture"); p != o.end()) {
        if (!p->is_string() || p->get<std::string>().empty()) {
            throw std::runtime_error(fmt::format("layout {}: picture of '{}' is no text", source, name));
        }
        ol.picture = p->get<std::string>();
    }
    const std::string shape = o.value("shape", std::string("box"));
    if (shape != "box" && shape != "soft") {
        throw std::runtime_error(
            fmt::format("layout {}: '{}' has an unknown shape '{}'", source, name, shape));
    }
    ol.softShape = shape == "soft";
    return ol;
}

} // namespace

LocationLayout LocationLayout::fromJson(const nlohmann::json& j, std::string source) {
    LocationLayout layout;
    // Set before the first check, since the error messages below name the source.
    layout.source_ = std::move(source);
    if (!j.is_object()) {
        throw std::runtime_error(fmt::format("layout {}: not an object", layout.source_));
    }
    // Held in named variables because items() only refers to its JSON value; looping over the
    // items() of a temporary would leave it dangling.
    const nlohmann::json objects = j.value("objects", nlohmann::json::object());
    const nlohmann::json skeletons = j.value("skeletons", nlohmann::json::object());
    const nlohmann::json sounds = j.value("sounds", nlohmann::json::object());
    for (const auto& [name, o] : objects.items()) {
        layout.objects_[name] = objectOf(o, layout.source_, name);
    }
    if (auto bg = j.find("background"); bg != j.end() && bg->is_object()) {
        Background b;
        b.sky = colorOf(*bg, "sky", b.sky);
        b.ground = colorOf(*bg, "ground", b.ground);
        b.horizon = bg->value("horizon", b.horizon);
        const nlohmann::json scenery = bg->value("scenery", nlohmann::json::object());
        // The JSON library keeps object keys sorted, so scenery is listed by name and not in the
        // order of the file.
        for (const auto& [name, o] : scenery.items()) {
            ObjectLayout ol = objectOf(o, layout.source_, name);
            // Looks at the JSON again because objectOf has already filled in the ordinary default,
            // which can't be told from a layer that was given.
            if (o.find("layer") == o.end()) {
                ol.layer = "Background";
            }
            b.scenery.emplace_back(name, std::move(ol));
        }
        layout.background_ = std::move(b);
    }
    for (const auto& [name, s] : skeletons.items()) {
        auto data = plat::SkeletonData::fromJson(s, name);
        if (!data) {
            throw std::runtime_error(
                fmt::format("layout {}: skeleton '{}' is not valid", layout.source_, name));
        }
        layout.skeletons_[name] = std::move(data);
    }
    for (const auto& [name, length] : sounds.items()) {
        layout.sounds_[name] = length.get<float>();
    }
    // Kept unchecked: a tunable of the wrong type shows up only when it is read.
    layout.tunables_ = j.value("tunables", nlohmann::json::object());
    return layout;
}

LocationLayout LocationLayout::fromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error(fmt::format("layout file '{}' cannot be read", file.string()));
    }
    // With exceptions switched off, a syntax error comes back as a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        throw std::runtime_error(fmt::format("layout file '{}' is not JSON", file.string()));
    }
    // Later errors name only the file, without its folders.
    return fromJson(j, file.filename().string());
}

// Always throws. The lookups below rely on that: if it returned, they would dereference an end
// iterator.
void LocationLayout::missing(const char* what, const std::string& name) const {
    throw std::runtime_error(fmt::format("layout {} has no {} '{}'", source_, what, name));
}

const LocationLayout::ObjectLayout& LocationLayout::object(const std::string& name) const {
    auto it = objects_.find(name);
    if (it == objects_.end()) {
        missing("object", name);
    }
    return it->second;
}

// Shares ownership, so a skeleton's data can outlive the layout.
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
    // Whole numbers pass too: 3 is read as 3.0.
    if (!j.is_number()) {
        throw std::runtime_error(fmt::format("layout {}: tunable '{}' is not a number", source_, name));
    }
    return j.get<float>();
}

glm::vec2 LocationLayout::tunableVec2(const std::string& name) const {
    const auto& j = tunableJson(name);
    // Stricter than vec2Of, which would quietly turn a wrong length into (0, 0).
    if (!j.is_array() || j.size() != 2) {
        throw std::runtime_error(fmt::format("layout {}: tunable '{}' is not a pair", source_, name));
    }
    return vec2Of(j, {0.0f, 0.0f});
}

// An empty text is accepted here, unlike an object's picture.
std::string LocationLayout::tunableText(const std::string& name) const {
    const auto& j = tunableJson(name);
    if (!j.is_string()) {
        throw std::runtime_error(fmt::format("layout {}: tunable '{}' is not a text", source_, name));
    }
    return j.get<std::string>();
}

} // namespace game
