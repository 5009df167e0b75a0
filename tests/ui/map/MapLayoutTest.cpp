/*
 * Checks that built maps follow the layout data and that a broken layout file is reported with
 * enough detail to find it. The first test loads a layout and builds the map for the same type,
 * then compares the sheet width and the icon anchors by index. The second writes a bad
 * layouts.json into a temporary folder and reads the text of the error thrown by the load.
 */
#include "ui/map/MapLayout.h"

#include "BuildPaths.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"
#include "support/Harness.h"
#include "ui/map/Map.h"
#include "ui/map/MapAssets.h"
#include "ui/map/MapIcon.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using game::MapLayout;
using game::MapType;

// Every map the game builds stands its icons where the layout file says, in story order.
TEST(MapLayoutTest, BuiltMapsPlaceTheirIconsFromTheLayout) {
    test::GameHarness h;
    plat::Engine& e = h.engine();
    for (MapType type : {MapType::MapDefault, MapType::MapCodeItem, MapType::MapPart_3,
                         MapType::MapPartPrequel, MapType::MapXmas}) {
        SCOPED_TRACE(std::string(game::toString(type)));
        const MapLayout layout = MapLayout::load(GAME_ASSETS_DIR, type);
        plat::GameObject* go = game::buildMapAsset(e, type);
        ASSERT_NE(go, nullptr);
        auto* map = go->getComponent<game::Map>();
        ASSERT_NE(map, nullptr);
        EXPECT_FLOAT_EQ(plat::RectTransform::of(*go).size().x, layout.width);
        for (std::size_t i = 0; i < map->icons.size(); ++i) {
            const glm::vec2 at = plat::RectTransform::of(map->icons[i]->gameObject()).anchoredPosition();
            // Icon i is matched with entry i, so the layout needs at least as many entries as the
            // map has icons.
            EXPECT_EQ(at, layout.icons[i]) << i;
            EXPECT_GT(at.x, 0.0f);
            EXPECT_LT(at.x, layout.width);
        }
        e.destroy(*go);
        // Lets the destroyed map go before the next type is built in the same engine.
        h.step();
    }
}

struct BrokenLayout {
    const char* name;
    const char* json;
    const char* message; // part of the error
};

class BrokenMapLayoutTest : public ::testing::TestWithParam<BrokenLayout> {};

TEST_P(BrokenMapLayoutTest, FailsNamingTheFileAndTheMap) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "maps");
    std::ofstream(dir.path() / "maps" / "layouts.json") << GetParam().json;
    try {
        // The cases share this map type, so an empty "maps" object is enough to make the entry
        // missing.
        MapLayout::load(dir.path(), MapType::MapXmas);
        FAIL() << "loaded";
    } catch (const std::runtime_error& err) {
        const std::string what = err.what();
        EXPECT_NE(what.find("layouts.json"), std::string::npos) << what;
        EXPECT_NE(what.find("MapXmas"), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
    }
}

// 1e30 is valid JSON, so that case gets past parsing to the width check; [[1]] lacks a second
// coordinate and [[-5, 0]] has x below zero. Case names become test names, so they must be unique
// and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenMapLayoutTest,
    ::testing::Values(
        BrokenLayout{"NotJson", "{", "no layout"}, BrokenLayout{"NoSuchMap", R"({"maps": {}})", "no layout"},
        BrokenLayout{"HugeWidth", R"({"maps": {"MapXmas": {"width": 1e30, "icons": []}}})", "'width'"},
        BrokenLayout{"IconNotAPair", R"({"maps": {"MapXmas": {"width": 900, "icons": [[1]]}}})", "'icons'"},
        BrokenLayout{"NegativeX", R"({"maps": {"MapXmas": {"width": 900, "icons": [[-5, 0]]}}})", "'icons'"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
