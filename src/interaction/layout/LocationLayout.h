#pragma once

#include "platform/anim/SkeletonData.h"
#include "platform/render/Color.h"
#include "platform/tween/AnimationCurve.h"

#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// A location's layout file: where each object sits, how big it is and how it looks, the skeletal
// clips of its animated objects, its sound lengths and its tunables. Every look-up of a name the
// file lacks throws, so a location built against a stale layout fails at once, naming what is gone.
// A number that is not finite or not in its field's range (colours 0 to 1, sizes of sounds and radii
// not negative, orders 16-bit) is refused: "layout <file>: '<field>' is not valid".
//   {"objects": {"Goose": {"pos": [x, y], "size": [w, h], "color": [r, g, b, a], "picture": "🪿",
//                          "pivot": [0.5, 0.5],
//                          "collider": "box" | "circle" | "polygon", "radius": r,
//                          "points": [[x, y], ...], "layer": "Default", "order": 0}},
//    "skeletons": {"Goose": {"animations": {"idle": 1.0, "egg": {"duration": 2.0, "events": []}}}},
//    "background": {"sky": [r, g, b, a], "ground": [r, g, b, a], "horizon": y,
//                   "scenery": {"Tree": {"pos": [x, y], "size": [w, h], "picture": "🌳"},
//                               "Bush": {"shape": "soft", "color": [r, g, b, a], ...}}},
//    "sounds": {"gooseVoice": 0.8},
//    "tunables": {"flowerClickPos": 0.6, "destPos": [x, y]}}
// picture: an emoji sequence or an image file under the assets folder; without one an object is
// drawn as a box of its colour. Scenery is drawn behind everything (layer "Background" unless
// given), as its picture or as a soft shape.
class LocationLayout {
public:
    struct ObjectLayout {
        glm::vec2 pos{0.0f};
        glm::vec2 size{1.0f};
        plat::Color color = plat::Color::white();
        std::string collider = "box";
        float radius = 0.5f;
        std::vector<glm::vec2> points;
        std::string layer = "Default";
        int order = 0;
        std::string picture;
        glm::vec2 pivot{0.5f, 0.5f}; // of the picture, 0..1 from its bottom left: what flips turn about
        bool softShape = false;      // scenery only: "shape": "soft"
    };
    struct Background {
        plat::Color sky{0.62f, 0.82f, 0.95f, 1.0f};
        plat::Color ground{0.55f, 0.75f, 0.4f, 1.0f};
        float horizon = 0.0f;
        std::vector<std::pair<std::string, ObjectLayout>> scenery; // by name; drawn by layer and order
    };

    static LocationLayout fromJson(const nlohmann::json& j, std::string source);
    static LocationLayout fromFile(const std::filesystem::path& file);

    const std::string& source() const { return source_; }
    const ObjectLayout& object(const std::string& name) const;
    bool hasObject(const std::string& name) const { return objects_.count(name) != 0; }
    // How many objects it lists as prefix0, prefix1, ... in a row: the count of a builder's row of
    // like objects (keys, slots, planks), never typed in code.
    int numbered(const std::string& prefix) const;
    // Empty for a layout without a background.
    const std::optional<Background>& background() const { return background_; }
    std::shared_ptr<const plat::SkeletonData> skeleton(const std::string& name) const;
    float soundLength(const std::string& name) const;
    float tunable(const std::string& name) const;
    glm::vec2 tunableVec2(const std::string& name) const;
    std::string tunableText(const std::string& name) const;
    // [r, g, b, a], each 0 to 1.
    plat::Color tunableColor(const std::string& name) const;
    // [1, 2, 0]
    std::vector<int> tunableInts(const std::string& name) const;
    // Keys of a curve on 0..1: [[time, value, inTangent, outTangent], ...].
    plat::AnimationCurve tunableCurve(const std::string& name) const;

private:
    void read(const nlohmann::json& j);
    [[noreturn]] void missing(const char* what, const std::string& name) const;
    const nlohmann::json& tunableJson(const std::string& name) const;

    std::string source_;
    std::map<std::string, ObjectLayout> objects_;
    std::optional<Background> background_;
    std::map<std::string, std::shared_ptr<const plat::SkeletonData>> skeletons_;
    std::map<std::string, float> sounds_;
    nlohmann::json tunables_ = nlohmann::json::object();
};

} // namespace game
