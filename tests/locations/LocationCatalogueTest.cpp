#include "locations/LocationCatalogue.h"

#include "app/GameBoot.h"
#include "BuildPaths.h"
#include "core/run/Findable.h"
#include "core/run/Location.h"
#include "interaction/gestures/GestureDetector.h"
#include "interaction/goals/ItemLastElementToFind.h"
#include "interaction/items/ItemInter.h"
#include "interaction/layout/LocationLayout.h"
#include "locations/part1/backyard/BackyardScene.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/assets/AssetStore.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/EmojiFont.h"
#include "platform/render/PictureCache.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "support/Harness.h"
#include "support/LocationFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

using game::LocationEntry;

class LocationCatalogueTest : public ::testing::TestWithParam<LocationEntry> {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
};

const nlohmann::json& englishTables() {
    static const nlohmann::json tables = [] {
        std::ifstream in(std::filesystem::path(GAME_ASSETS_DIR) / "locale" / "en.json");
        return nlohmann::json::parse(in).at("tables");
    }();
    return tables;
}

std::string nameOf(const ::testing::TestParamInfo<LocationEntry>& info) {
    return std::string(game::toString(info.param.name));
}

// Each listed location builds and is whole: its items can be touched and are bound to what
// exists, its findables fit the stored mask with one hint each and one for the goal.
TEST_P(LocationCatalogueTest, BuildsWhole) {
    const LocationEntry& entry = GetParam();
    plat::GameObject* root = nullptr;
    {
        plat::Engine::Batch batch(e);
        ASSERT_NO_THROW(root = &entry.build(e));
    }
    auto* loc = root->getComponent<game::Location>();
    ASSERT_NE(loc, nullptr);
    EXPECT_EQ(loc->locName(), entry.name);
    EXPECT_FALSE(root->activeSelf()); // handed over inactive, started by the run

    ASSERT_LE(loc->findables.size(), 32u);
    std::set<const game::Findable*> seen;
    for (std::size_t i = 0; i < loc->findables.size(); ++i) {
        const game::Findable* f = loc->findables[i].get();
        ASSERT_NE(f, nullptr) << "no findable at index " << i;
        EXPECT_TRUE(seen.insert(f).second) << "findable at two indices: " << f->gameObject().name();
    }
    EXPECT_EQ(loc->findables.size() + 1, loc->locTextsData.hintsData.size());
    EXPECT_NE(loc->lastElementToFindItem.get(), nullptr);
    // Every text the location names is written in English, the table every language falls back to.
    std::vector<plat::LocalizedString> texts{loc->locTextsData.sheriffSpeechAtStart,
                                             loc->locTextsData.sheriffSpeechAtEnd};
    for (const auto& hint : loc->locTextsData.hintsData) {
        texts.push_back(hint.hintTextKey);
    }
    for (const auto& text : texts) {
        EXPECT_TRUE(englishTables().contains(text.table) && englishTables()[text.table].contains(text.entry))
            << text.table << "/" << text.entry;
    }

    for (game::ItemInter* item : root->getComponentsInChildren<game::ItemInter>(true)) {
        const std::string& name = item->gameObject().name();
        EXPECT_NE(item->gameObject().getComponent<plat::Collider2D>(), nullptr) << name;
        EXPECT_NE(item->gameObject().getComponent<game::GestureDetector>(), nullptr) << name;
        for (const auto& binding : item->actionFinishedEvent.bindings()) {
            plat::Component* target = binding.target.get();
            ASSERT_NE(target, nullptr) << name << " is bound to a missing object";
            EXPECT_TRUE(plat::OperationRegistry::instance().has(*target, binding.operation))
                << name << " -> " << binding.operation;
        }
    }
}

// What a player finds or touches is a picture the emoji font can draw (or an image file), never
// a box: on the object's own sprite or skeleton.
TEST_P(LocationCatalogueTest, EveryFindableAndTouchableHasAPicture) {
    plat::GameObject* root = nullptr;
    {
        plat::Engine::Batch batch(e);
        root = &GetParam().build(e);
    }
    std::set<plat::GameObject*> shown;
    for (game::ItemInter* item : root->getComponentsInChildren<game::ItemInter>(true)) {
        shown.insert(&item->gameObject());
    }
    for (game::Findable* f : root->getComponentsInChildren<game::Findable>(true)) {
        shown.insert(&f->gameObject());
    }
    ASSERT_FALSE(shown.empty());
    plat::EmojiFont font;
    for (plat::GameObject* go : shown) {
        std::string picture;
        if (auto* sr = go->getComponent<plat::SpriteRenderer>(); sr && sr->sprite()) {
            picture = sr->sprite()->picture;
        } else if (auto* sk = go->getComponent<plat::SkeletonAnimation>()) {
            picture = sk->picture();
        }
        ASSERT_FALSE(picture.empty()) << go->name() << " has no picture";
        if (plat::PictureCache::namesFile(picture)) {
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(GAME_ASSETS_DIR) / picture))
                << go->name() << ": no picture file " << picture;
        } else {
            EXPECT_TRUE(font.rasterise(picture).has_value())
                << go->name() << ": '" << picture << "' is no emoji";
        }
    }
}

// Every hint describes its own object: hint i names findable i, the last one the goal, and each
// reads its text from the entry named after that object.
TEST_P(LocationCatalogueTest, EveryHintNamesItsOwnFindable) {
    plat::GameObject* root = nullptr;
    {
        plat::Engine::Batch batch(e);
        root = &GetParam().build(e);
    }
    auto* loc = root->getComponent<game::Location>();
    const auto& hints = loc->locTextsData.hintsData;
    ASSERT_EQ(hints.size(), loc->findables.size() + 1);
    std::vector<std::string> names;
    for (const auto& f : loc->findables) {
        names.push_back(f ? f->gameObject().name() : std::string{});
    }
    auto* goal = loc->lastElementToFindItem.as<game::ItemLastElementToFind>();
    names.push_back(goal ? goal->gameObject().name() : std::string{});
    const std::string prefix = std::string(game::toString(loc->locName())) + "_hint_";
    for (std::size_t i = 0; i < hints.size(); ++i) {
        EXPECT_EQ(hints[i].itemName, names[i]) << "hint " << i;
        EXPECT_EQ(hints[i].hintTextKey.entry, prefix + names[i]) << "hint " << i;
    }
}

class CatalogueFromMapTest : public test::LocationFixture,
                             public ::testing::WithParamInterface<LocationEntry> {};

// Opened from its map in the booted game, with the progress a player has by then: what it shows at
// its start passes the screen checks, so each findable that can be found at once is seen where it
// is touched (those found later are checked by the location's walkthrough, whose touches are
// refused where nothing of them is seen).
TEST_P(CatalogueFromMapTest, OpensFromItsMapAndPassesTheScreenChecks) {
    open(GetParam().name);
    startPlay();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueFromMapTest, ::testing::ValuesIn(game::locationCatalogue()),
                         nameOf);

TEST_P(LocationCatalogueTest, IsRegisteredInTheAssetStoreUnderItsName) {
    game::registerLocationCatalogue(e);
    EXPECT_TRUE(e.system<plat::AssetStore>().hasKey(std::string(game::toString(GetParam().name))));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LocationCatalogueTest, ::testing::ValuesIn(game::locationCatalogue()),
                         nameOf);

TEST(LocationCatalogue, ListsOnlyBuiltLocations) {
    test::GameHarness h;
    game::registerLocationCatalogue(h.engine());
    auto& store = h.engine().system<plat::AssetStore>();
    EXPECT_TRUE(store.hasKey("Backyard"));
    // A location not yet built has no key, whichever that is by now.
    for (int i = static_cast<int>(game::LocName::PoliceRoom);
         i <= static_cast<int>(game::LocName::NY_Livingroom); ++i) {
        const auto loc = static_cast<game::LocName>(i);
        bool built = false;
        for (const game::LocationEntry& entry : game::locationCatalogue()) {
            built = built || entry.name == loc;
        }
        EXPECT_EQ(store.hasKey(std::string(game::toString(loc))), built) << game::toString(loc);
    }
}

TEST(LocationCatalogue, TheGameRegistersItAtBoot) {
    test::GameHarness h;
    game::bootGame(h.engine());
    EXPECT_TRUE(h.engine().system<plat::AssetStore>().hasKey("Backyard"));
}

// A layout that lacks what the code needs fails the build, naming it.
struct BrokenLayout {
    const char* what;
    std::function<void(nlohmann::json&)> breakIt;
    const char* named;
};

class BrokenBackyardLayoutTest : public ::testing::TestWithParam<BrokenLayout> {};

TEST_P(BrokenBackyardLayoutTest, FailsLoudlyWithTheName) {
    std::ifstream in(game::backyardLayoutPath());
    nlohmann::json j = nlohmann::json::parse(in);
    GetParam().breakIt(j);
    test::GameHarness h;
    plat::Engine::Batch batch(h.engine());
    try {
        // Reading the layout or building from it.
        game::buildBackyard(h.engine(), game::LocationLayout::fromJson(j, "backyard.json"));
        FAIL() << "built without " << GetParam().named;
    } catch (const std::runtime_error& err) {
        EXPECT_NE(std::string(err.what()).find(GetParam().named), std::string::npos) << err.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layout, BrokenBackyardLayoutTest,
    ::testing::Values(
        BrokenLayout{"object", [](nlohmann::json& j) { j["objects"].erase("Goose"); }, "Goose"},
        BrokenLayout{"clip",
                     [](nlohmann::json& j) { j["skeletons"]["Goose"]["animations"].erase("fals_click"); },
                     "fals_click"},
        BrokenLayout{"skeleton", [](nlohmann::json& j) { j["skeletons"].erase("Dog"); }, "Dog"},
        BrokenLayout{"sound", [](nlohmann::json& j) { j["sounds"].erase("chairSound"); }, "chairSound"},
        BrokenLayout{"tunable", [](nlohmann::json& j) { j["tunables"].erase("destPos"); }, "destPos"},
        BrokenLayout{"direction", [](nlohmann::json& j) { j["tunables"]["dwarfSwipe"] = "sideways"; },
                     "dwarfSwipe"},
        BrokenLayout{"picture", [](nlohmann::json& j) { j["objects"]["Dog"]["picture"] = 7; }, "Dog"},
        BrokenLayout{
            "motion",
            [](nlohmann::json& j) { j["skeletons"]["Chair"]["animations"]["state_1"]["motion"] = "spin"; },
            "Chair"},
        BrokenLayout{"shape", [](nlohmann::json& j) { j["background"]["scenery"]["Hill"]["shape"] = "star"; },
                     "Hill"},
        BrokenLayout{"sceneryName",
                     [](nlohmann::json& j) {
                         j["background"]["scenery"]["Goose"] = {{"pos", {0, 0}}};
                     },
                     "Goose"}),
    [](const ::testing::TestParamInfo<BrokenLayout>& info) { return std::string(info.param.what); });

TEST(LocationLayout, AMissingFileFailsWithItsPath) {
    try {
        game::LocationLayout::fromFile("/nonexistent/layout.json");
        FAIL();
    } catch (const std::runtime_error& err) {
        EXPECT_NE(std::string(err.what()).find("/nonexistent/layout.json"), std::string::npos);
    }
}

} // namespace
