#pragma once

#include "platform/scene/EngineSystem.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The game's fixed ids, links and addresses (assets/settings.json), read by dotted path:
// getString("links.socialPage", ""). A missing or malformed file, a missing key or a value of the
// wrong type (a number that is not finite or does not fit counts as one) gives the default with a
// log line, never a failure. Tests change values with
// setOverride. Reach it with engine.system<Settings>() once installed.
class Settings : public EngineSystem {
public:
    static constexpr std::string_view kFileName = "settings.json";

    Settings() = default; // empty: every getter answers its default
    explicit Settings(nlohmann::ordered_json document);
    // Reads <assetsDir>/settings.json.
    static Settings load(const std::filesystem::path& assetsDir);
    static Settings loadFile(const std::filesystem::path& file);

    std::string getString(std::string_view path, std::string_view defaultValue = {}) const;
    std::int64_t getInt(std::string_view path, std::int64_t defaultValue = 0) const;
    double getDouble(std::string_view path, double defaultValue = 0.0) const;
    bool getBool(std::string_view path, bool defaultValue = false) const;
    // A missing key gives an empty list; entries that are not strings are left out (logged).
    std::vector<std::string> getStringList(std::string_view path) const;

    bool has(std::string_view path) const { return find(path) != nullptr; }
    // The raw value at a path (objects too, e.g. the asset store's section); nothing when absent.
    std::optional<nlohmann::ordered_json> value(std::string_view path) const;

    // Sets a value, making the objects on its path as needed (tests, command-line switches).
    void setOverride(std::string_view path, nlohmann::ordered_json value);

    const nlohmann::ordered_json& document() const { return doc_; }
    bool loaded() const { return loaded_; }

private:
    const nlohmann::ordered_json* find(std::string_view path) const;
    void wrongType(std::string_view path, const char* wanted) const;

    nlohmann::ordered_json doc_ = nlohmann::ordered_json::object();
    bool loaded_ = false;
};

} // namespace plat
