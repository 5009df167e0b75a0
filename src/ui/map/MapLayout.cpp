/*
 * Reads one map's width and icon positions from a JSON file and reports problems as a
 * runtime_error that names the file and the map. The file and the map's entry are checked first;
 * whatever the parsing of the entry throws is caught and rethrown with that context.
 */
#include "ui/map/MapLayout.h"

#include "platform/assets/JsonFile.h"
#include "platform/assets/JsonNumber.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace game {

namespace {
constexpr float kMaxExtent = 100000.0f; // map pixels; far beyond any map
}

MapLayout MapLayout::load(const std::filesystem::path& assetsDir, MapType type) {
    const std::filesystem::path file = assetsDir / "maps" / "layouts.json";
    const std::string name(toString(type));
    std::string why;
    const std::optional<nlohmann::json> doc = plat::JsonFile::read(file, why);
    if (!doc) {
        throw std::runtime_error(
            fmt::format("{}: no layout for map '{}' (the file {})", file.string(), name, why));
    }
    // On a document that is not an object, nlohmann's find returns end() instead of throwing, so
    // it can run ahead of the is_object check.
    const auto maps = doc->find("maps");
    if (!doc->is_object() || maps == doc->end() || !maps->is_object() || !maps->contains(name)) {
        throw std::runtime_error(fmt::format("{}: no layout for map '{}'", file.string(), name));
    }
    const nlohmann::json& j = (*maps)[name];
    try {
        MapLayout layout;
        // at() throws on a missing key, so an entry without a width or icons ends in the catch
        // below.
        layout.width = plat::JsonNumber::require<float>(j.at("width"), "width", 1.0f, kMaxExtent);
        for (const nlohmann::json& p : j.at("icons")) {
            if (!p.is_array() || p.size() != 2) {
                throw std::runtime_error(fmt::format("'icons' is not valid: {}", p.dump()));
            }
            // The lower bounds differ because x counts from the left edge and y from the middle:
            // [120, -40] fits, [-40, 120] does not.
            layout.icons.push_back(
                {plat::JsonNumber::require<float>(p[0], "icons", 0.0f, kMaxExtent),
                 plat::JsonNumber::require<float>(p[1], "icons", -kMaxExtent, kMaxExtent)});
        }
        return layout;
    } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("{} (map '{}'): {}", file.string(), name, e.what()));
    }
}

} // namespace game
