/*
 * Answers typed lookups by dotted path in a JSON settings document. The getters go through find,
 * check the type and fall back to a default; a value of the wrong type is logged, a missing one is
 * not. setOverride changes the same document, so later lookups see the new value.
 */
#include "platform/sdk/Settings.h"

#include "platform/assets/JsonFile.h"
#include "platform/assets/JsonNumber.h"
#include "platform/log/Log.h"

namespace plat {

namespace {

constexpr const char* kTag = "SETTINGS";

// "a.b" gives "a" and "b", and an empty path gives one empty part, so the result is never empty;
// setOverride relies on that for its last part. The parts are views into path and must not outlive
// it.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The equal case lets a trailing dot yield a last empty part: "a." gives "a" and "".
    while (start <= path.size()) {
        const std::size_t dot = path.find('.', start);
        const std::size_t end = dot == std::string_view::npos ? path.size() : dot;
        parts.push_back(path.substr(start, end - start));
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    return parts;
}

} // namespace

// doc_ is initialised with parentheses because braces could wrap the document in a one-element
// JSON array. A document that is not an object is replaced by an empty one, so lookups and
// overrides can start from an object.
Settings::Settings(nlohmann::ordered_json document) : doc_(std::move(document)), loaded_(true) {
    if (!doc_.is_object()) {
        Log::error(kTag, "settings must be a JSON object; every setting takes its default");
        doc_ = nlohmann::ordered_json::object();
        loaded_ = false;
    }
}

Settings Settings::load(const std::filesystem::path& assetsDir) {
    return loadFile(assetsDir / kFileName);
}

Settings Settings::loadFile(const std::filesystem::path& file) {
    std::string why;
    auto doc = JsonFile::read<nlohmann::ordered_json>(file, why);
    if (!doc) {
        Log::error(kTag, "the settings file {} {}; every setting takes its default", file.string(), why);
        return Settings();
    }
    // Checked before the constructor does the same, so that the message can name the file.
    if (!doc->is_object()) {
        Log::error(kTag, "the settings file {} must be a JSON object; every setting takes its default",
                   file.string());
        return Settings();
    }
    return Settings(std::move(*doc));
}

// Returns a pointer into doc_, or null if a part is missing. It is to be used at once, since a
// later setOverride may move or replace the node.
const nlohmann::ordered_json* Settings::find(std::string_view path) const {
    const nlohmann::ordered_json* node = &doc_;
    for (std::string_view part : splitPath(path)) {
        // Only objects can be stepped through, so a path cannot go on into a list or a plain
        // value.
        if (!node->is_object()) {
            return nullptr;
        }
        auto it = node->find(std::string(part));
        if (it == node->end()) {
            return nullptr;
        }
        node = &*it;
    }
    return node;
}

void Settings::wrongType(std::string_view path, const char* wanted) const {
    Log::warn(kTag, "setting '{}' is not {}; its default is used", path, wanted);
}

std::string Settings::getString(std::string_view path, std::string_view defaultValue) const {
    const auto* v = find(path);
    if (v && v->is_string()) {
        return v->get<std::string>();
    }
    if (v) {
        wrongType(path, "a string");
    }
    return std::string(defaultValue);
}

std::int64_t Settings::getInt(std::string_view path, std::int64_t defaultValue) const {
    const auto* v = find(path);
    // 3.0 is not a whole number here. A number that does not convert to 64 bits also falls through
    // to the warning and the default.
    if (v && v->is_number_integer()) {
        if (auto n = JsonNumber::get<std::int64_t>(*v)) {
            return *n;
        }
    }
    if (v) {
        wrongType(path, "a whole number");
    }
    return defaultValue;
}

double Settings::getDouble(std::string_view path, double defaultValue) const {
    const auto* v = find(path);
    if (auto n = v ? JsonNumber::get<double>(*v) : std::nullopt) {
        return *n;
    }
    if (v) {
        wrongType(path, "a number");
    }
    return defaultValue;
}

bool Settings::getBool(std::string_view path, bool defaultValue) const {
    const auto* v = find(path);
    // Only true and false count; 1 or "true" gives the default with a warning.
    if (v && v->is_boolean()) {
        return v->get<bool>();
    }
    if (v) {
        wrongType(path, "true or false");
    }
    return defaultValue;
}

// A missing setting and one that is not a list both give an empty list. Bad entries are skipped
// one by one: ["a", 5, "b"] gives "a" and "b".
std::vector<std::string> Settings::getStringList(std::string_view path) const {
    std::vector<std::string> out;
    const auto* v = find(path);
    if (!v) {
        return out;
    }
    if (!v->is_array()) {
        wrongType(path, "a list");
        return out;
    }
    for (const auto& item : *v) {
        if (item.is_string()) {
            out.push_back(item.get<std::string>());
        } else {
            Log::warn(kTag, "setting '{}' holds an entry that is not a string: {}", path, item.dump());
        }
    }
    return out;
}

std::optional<nlohmann::ordered_json> Settings::value(std::string_view path) const {
    if (const auto* v = find(path)) {
        // A copy, so it stays valid after later overrides. A setting that is present but null
        // comes back as a JSON null, not as nullopt.
        return *v;
    }
    return std::nullopt;
}

void Settings::setOverride(std::string_view path, nlohmann::ordered_json value) {
    nlohmann::ordered_json* node = &doc_;
    const auto parts = splitPath(path);
    // Walks all parts but the last, creating objects on the way. A plain value in the path is
    // replaced: with "a" holding 5, overriding "a.b" turns "a" into an object with the single key
    // "b".
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        auto& next = (*node)[std::string(parts[i])];
        if (!next.is_object()) {
            next = nlohmann::ordered_json::object();
        }
        node = &next;
    }
    (*node)[std::string(parts.back())] = std::move(value);
}

} // namespace plat
