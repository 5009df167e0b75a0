/*
 * Checks the map screen from the choice of the active icon to the loading of a clicked location.
 * The first suite writes progress and the last shown location, opens a map and compares icons,
 * stored value and the moment clicks are enabled. The click tests start from a map with Backyard
 * active and follow a tap through the download check to a loaded location, the no-connection
 * message or the error dialog. Interaction is switched off while a click is being handled and must
 * come back after a failure, which the failure suite proves with a second tap.
 */
#include "interaction/layout/LocationLayout.h"
#include "locations/code_items/backyard/BackyardCodeItemScene.h"
#include "locations/code_items/forest/ForestCodeItemScene.h"
#include "locations/part1/living_room/LivingRoomScene.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/dialogs/ErrorInfoDialog.h"
#include "ui/map/MapScreenFixture.h"

#include <fstream>
#include <optional>

namespace {

using game::DataManager;
using game::LocName;
using game::MapType;
using game::PlayerPrefs;

// What one icon must look like right after the map opens: the animation it is playing, and whether
// its picture and button are on together.
struct IconLook {
    LocName loc;
    const char* animation;
    bool picture; // the location picture shows and the icon takes clicks
};

struct ActiveCase {
    const char* name;
    MapType map;
    std::vector<LocName> completed;
    // The number kept under the map's previous-location key, compared with the new active one to
    // decide whether a location has just been opened.
    std::optional<int> storedPrev; // absent: never shown before
    // The LocName value of the active icon, such as 0 for PoliceRoom or 1 for Backyard.
    int active;
    bool newOpened;
    float completionAfter; // seconds of icon animations before the show completes
    std::vector<IconLook> looks;
};

class MapActiveIconTest : public test::MapScreenFixture, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(MapActiveIconTest, ChoosesTheActiveIconAndStoresIt) {
    const ActiveCase& c = GetParam();
    for (LocName loc : c.completed) {
        DataManager::SaveLocationCompleted(loc, true);
    }
    // Each map type is asked for its own key, and the value has to be written before the map
    // opens, because opening overwrites it with the new active location.
    const std::string key = game::Map::prevLastLocKey(c.map);
    if (c.storedPrev) {
        PlayerPrefs::SetInt(key, *c.storedPrev);
    }
    game::Map* m = open(c.map);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetActiveLocName(), c.active);
    EXPECT_EQ(menu->mapHasNewLocationOpened, c.newOpened);
    // The fallback of -100 is no case's expected value, so a key that was never written fails
    // here.
    EXPECT_EQ(PlayerPrefs::GetInt(key, -100), c.active);
    EXPECT_TRUE(plat::Log::contains(std::string("SS__ mapHasNewOpenedLocation: ") +
                                    (c.newOpened ? "True" : "False")));
    // Looked at before any further frames are run, so these are the animations the icons start
    // with, not the idle ones they may settle into.
    for (const IconLook& look : c.looks) {
        game::MapIcon* i = icon(look.loc);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->skAnim->currentAnimationName(), look.animation) << game::toString(look.loc);
        EXPECT_EQ(i->iconImage->isActiveAndEnabled(), look.picture) << game::toString(look.loc);
        EXPECT_EQ(i->btn->interactable(), look.picture) << game::toString(look.loc);
    }
    // The dialog sequence (and with it the clicks) waits for the icon animations.
    if (c.completionAfter > 0.0f) {
        // Brackets the moment clicks come on. For 1.8 seconds the check at 1.7 must still find
        // them off and the one at 1.9 must find them on; for 0 the first check is skipped and 0.2
        // seconds are enough.
        h.runFor(c.completionAfter - 0.1f);
        EXPECT_FALSE(m->isInteractionEnabled);
    }
    h.runFor(0.2f);
    EXPECT_TRUE(m->isInteractionEnabled);
}

// The active icon is the first location not completed, so with PoliceRoom and LivingRoom done it
// is still Backyard, 1, and LivingRoom stays locked. A location counts as newly opened when the
// active number is above the stored one: stored 0 and active 1 is new, while stored 1 or 5 is not.
// Without a stored number it is new once something is completed, as TutorialJustDone shows against
// FreshGame. With all prequel locations done the last one, 28, stays active and plays its
// completion without an unlock, hence 0.8 seconds instead of 1.8.
INSTANTIATE_TEST_SUITE_P(
    Progress, MapActiveIconTest,
    ::testing::Values(ActiveCase{"FreshGame",
                                 MapType::MapDefault,
                                 {},
                                 std::nullopt,
                                 0,
                                 false,
                                 0.0f,
                                 {{LocName::PoliceRoom, "active_green_idle_code", true},
                                  {LocName::Backyard, "locked_idle_code", false},
                                  {LocName::Bunker, "locked_idle_code", false}}},
                      ActiveCase{"TutorialJustDone",
                                 MapType::MapDefault,
                                 {LocName::PoliceRoom},
                                 std::nullopt,
                                 1,
                                 true,
                                 1.8f,
                                 {{LocName::PoliceRoom, "completed_code", true},
                                  {LocName::Backyard, "unlock_green_code", true},
                                  {LocName::LivingRoom, "locked_idle_code", false}}},
                      ActiveCase{"ShownAgainWithoutProgress",
                                 MapType::MapDefault,
                                 {LocName::PoliceRoom},
                                 1,
                                 1,
                                 false,
                                 0.0f,
                                 {{LocName::PoliceRoom, "completed_idle_code", true},
                                  {LocName::Backyard, "active_green_idle_code", true}}},
                      ActiveCase{"CompletedOutOfOrder",
                                 MapType::MapDefault,
                                 {LocName::PoliceRoom, LocName::LivingRoom},
                                 0,
                                 1,
                                 true,
                                 1.8f,
                                 {{LocName::Backyard, "unlock_green_code", true},
                                  {LocName::LivingRoom, "locked_idle_code", false}}},
                      ActiveCase{"StoredAheadOfProgress",
                                 MapType::MapDefault,
                                 {LocName::PoliceRoom},
                                 5,
                                 1,
                                 false,
                                 0.0f,
                                 {{LocName::Backyard, "active_green_idle_code", true}}},
                      ActiveCase{"CodeItemMapFirstShow",
                                 MapType::MapCodeItem,
                                 {LocName::CI_Backyard},
                                 std::nullopt,
                                 19,
                                 true,
                                 1.8f,
                                 {{LocName::CI_Backyard, "done_code", true},
                                  {LocName::CI_School, "unlock_purple_code", true},
                                  {LocName::CI_Forest, "locked_idle_code", false}}},
                      ActiveCase{"PrequelAllDone",
                                 MapType::MapPartPrequel,
                                 {LocName::Preq_Library, LocName::Preq_BedRoom, LocName::Preq_Arcade,
                                  LocName::Preq_Laboratory, LocName::Preq_Bunker},
                                 27,
                                 28,
                                 true,
                                 0.8f,
                                 {{LocName::Preq_Laboratory, "completed_idle_code", true},
                                  {LocName::Preq_Bunker, "completed_code", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

class MapIconMarkTest : public test::MapScreenFixture {};

TEST_F(MapIconMarkTest, TheCodeItemMarkShowsOnCompletedIconsOnly) {
    complete({LocName::CI_Backyard});
    open(MapType::MapCodeItem);
    // An icon that is absent, of another type or without a mark reads as a hidden mark here.
    auto mark = [&](LocName loc) {
        auto* ci = dynamic_cast<game::MapIconCI*>(icon(loc));
        return ci && ci->codeItemIcon ? ci->codeItemIcon->activeSelf() : false;
    };
    EXPECT_TRUE(mark(LocName::CI_Backyard));
    EXPECT_FALSE(mark(LocName::CI_School));
}

// The mark is the collected item as its scene draws it, never a bare box.
TEST_F(MapIconMarkTest, TheCodeItemMarkShowsTheItemItsSceneDraws) {
    // Nothing is completed first: the picture is assigned to the mark whether or not the mark is
    // showing.
    open(MapType::MapCodeItem);
    auto picture = [&](LocName loc) {
        auto* ci = dynamic_cast<game::MapIconCI*>(icon(loc));
        return ci && ci->codeItemIcon ? ci->codeItemIcon->getComponent<plat::Image>()->picture() : "";
    };
    // The expected picture is read from the location's own layout file, so a new picture in the
    // layout needs no change here as long as the map follows it.
    EXPECT_EQ(picture(LocName::CI_Backyard),
              game::LocationLayout::fromFile(game::backyardCodeItemLayoutPath()).object("CodeItem").picture);
    EXPECT_EQ(picture(LocName::CI_Forest),
              game::LocationLayout::fromFile(game::forestCodeItemLayoutPath()).object("CodeItem").picture);
    for (LocName loc : {LocName::CI_Backyard, LocName::CI_School, LocName::CI_Forest, LocName::CI_Festival,
                        LocName::CI_Garage}) {
        EXPECT_NE(picture(loc), "") << toString(loc);
    }
}

// The map shown with the tutorial done, so Backyard is the active, clickable icon.
class MapClickTest : public test::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        complete({LocName::PoliceRoom});
        // Stored 1 equals the active Backyard, so the map opens without the unlock animation and
        // takes clicks soon, as in the ShownAgainWithoutProgress case above.
        PlayerPrefs::SetInt(game::Map::prevLastLocKey(MapType::MapDefault), 1);
        open(MapType::MapDefault);
        // A tap before this point would not count as an accepted click, so the tests begin only
        // once interaction is on.
        ASSERT_TRUE(h.runUntil([&] { return map()->isInteractionEnabled; }, 120));
        // Makes clickLines count from zero for the test body.
        plat::Log::clearRecent();
    }
    // Counts the lines a click on an enabled icon writes: the value is "True" when the map
    // accepted the click and "False" when interaction was off at that moment.
    int clickLines(const char* value) const {
        int n = 0;
        for (const auto& line : plat::Log::recent()) {
            n += line.find(std::string("Loc enabled: ") + value) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(MapClickTest, ALocationThatNeedsADownloadLoadsWhenOnline) {
    registerTinyLocation(LocName::Backyard);
    // A size above zero makes the click go through the connection check before loading; the amount
    // itself is not checked.
    store.scriptDownloadSize("Backyard", 1 << 20);
    goOnline();
    tapIcon(LocName::Backyard);
    EXPECT_EQ(clickLines("True"), 1);
    EXPECT_FALSE(map()->isInteractionEnabled); // off while the location loads and plays
    // Finding the component proves that the registered prefab was really built, not just that
    // loading was requested.
    ASSERT_TRUE(h.runUntil([&] { return e.findObjectOfType<test::TinyLocation>(true) != nullptr; }, 600));
    // Shows that the check went out to the web before the load, instead of being skipped.
    EXPECT_FALSE(web.requests().empty());
    EXPECT_EQ(noConnection->shownCount(), 0);
    EXPECT_FALSE(plat::Log::contains("BGG__ Error in map: "));
}

TEST_F(MapClickTest, OfflineTheNoConnectionMessageShowsAndTheMapTakesClicksAgain) {
    registerTinyLocation(LocName::Backyard);
    store.scriptDownloadSize("Backyard", 1 << 20);
    // No probe address has been given an answer in this test, which the connection check treats as
    // being offline.
    tapIcon(LocName::Backyard);
    ASSERT_TRUE(h.runUntil([&] { return noConnection->shownCount() == 1; }, 120));
    EXPECT_TRUE(noConnection->gameObject().activeSelf());
    // Clicks return while the message is still visible; the player need not wait for it to fade.
    EXPECT_TRUE(map()->isInteractionEnabled);
    EXPECT_FALSE(web.requests().empty()); // the probe asked the sites
    // The prefab is registered, so its absence means the load was never carried out, not that
    // there was nothing to load.
    EXPECT_EQ(e.findObjectOfType<test::TinyLocation>(true), nullptr);
    // The message rises and fades out on its own.
    h.runFor(2.0f);
    EXPECT_FALSE(noConnection->gameObject().activeSelf());
}

TEST_F(MapClickTest, ASecondClickDuringTheCheckIsIgnored) {
    registerTinyLocation(LocName::Backyard);
    store.scriptDownloadSize("Backyard", 1 << 20);
    // The first probe is held open, which keeps the check running while the second tap arrives.
    // With a quick answer the second tap could land after the check had ended.
    web.neverAnswer(e.system<plat::Settings>().getStringList(game::Utils::kProbeAddressesSetting)[0]);
    tapIcon(LocName::Backyard);
    tapIcon(LocName::Backyard);
    EXPECT_EQ(clickLines("True"), 1);
    // The second tap still reaches the icon's button and is logged, but it is turned away because
    // interaction is off.
    EXPECT_EQ(clickLines("False"), 1);
    // Releases the held request so that it is not left waiting when the test ends.
    web.answerHeld(plat::WebResponse{});
}

TEST_F(MapClickTest, ALockedIconTakesNoClick) {
    tapIcon(LocName::LivingRoom);
    // Neither line is written, unlike for the ignored second click: a locked icon's button is not
    // interactable, so the tap never gets as far as the map's click handling.
    EXPECT_EQ(clickLines("True") + clickLines("False"), 0);
    EXPECT_TRUE(map()->isInteractionEnabled);
}

// One way for a load to go wrong; the script prepares the asset store just before the tap.
struct FailCase {
    const char* name;
    std::function<void(plat::AssetStore&)> script;
};

// Returns the first half of the file's bytes, rounded down, so 101 bytes give 50. Binary mode
// keeps the count equal to what is on disk. A JSON object cut this way has lost its closing brace
// and no longer parses.
std::string halfOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    return bytes.substr(0, bytes.size() / 2);
}

// The living room built by its own builder from a layout file holding text.
void registerFromLayout(plat::AssetStore& s, const std::string& text) {
    // Static, because the file must still be there when the builder reads it during the load, long
    // after this function has returned. Later calls reuse the directory and overwrite the file.
    static const test::TempDir dir;
    const std::filesystem::path file = dir.path() / "living_room.json";
    // The stream is a temporary and closes at the end of this statement, so the text is fully
    // written before the prefab is registered.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    s.registerPrefab("LivingRoom", [file](plat::Engine& en) -> plat::GameObject& {
        // Parsing happens inside the builder, which places a bad layout's error in the middle of
        // the map's load and not in the test's own setup.
        return game::buildLivingRoom(en, game::LocationLayout::fromFile(file));
    });
}

// On the living room, which no build of the game holds yet.
class MapLoadFailureTest : public MapClickTest, public ::testing::WithParamInterface<FailCase> {
protected:
    void SetUp() override {
        MapClickTest::SetUp();
        // The base SetUp has opened the map with Backyard active. Completing Backyard affects the
        // icons only when a map is shown again, so the map is hidden and reopened to make
        // LivingRoom active and clickable.
        complete({LocName::Backyard});
        menu->hide();
        open(MapType::MapDefault);
        // Backyard was the stored location, so this opening counts as a new one and clicks wait
        // for the unlock animation.
        ASSERT_TRUE(h.runUntil([&] { return map()->isInteractionEnabled; }, 120));
        plat::Log::clearRecent();
    }
};

TEST_P(MapLoadFailureTest, ShowsTheErrorDialogAndTheMapTakesClicksAgain) {
    // Scripted after the map has opened and before the tap, so the failure meets the click and not
    // the opening of the map.
    GetParam().script(store);
    tapIcon(LocName::LivingRoom);
    ASSERT_TRUE(h.runUntil([&] { return dialog<game::ErrorInfoDialog>() != nullptr; }, 600));
    // The same line must be absent after a good load, as the download test checks.
    EXPECT_TRUE(plat::Log::contains("BGG__ Error in map: "));
    EXPECT_FALSE(map()->isInteractionEnabled); // until the dialog closes
    // The helper waits for the dialog's drop-in to end, since until then its blocker covers the
    // button.
    tapDialogButton(*dialog<game::ErrorInfoDialog>(), "OkButton");
    ASSERT_TRUE(h.runUntil([&] { return map()->isInteractionEnabled; }, 120));
    // Gives the closed dialog two frames to be destroyed, as interaction may return before the
    // object has gone.
    h.step(2);
    EXPECT_EQ(dialog<game::ErrorInfoDialog>(), nullptr); // released
    // The next click goes through again.
    tapIcon(LocName::LivingRoom);
    // One accepted click from before the failure and one from after it. A map left locked by the
    // error would log "False" for the second and give 1.
    EXPECT_EQ(clickLines("True"), 2);
}

// Each case breaks the load at a different stage: the key is unknown, the load itself fails, the
// layout does not parse, the layout parses but holds none of the objects the builder needs, or the
// download size cannot be found out. All of them must end in the same dialog.
INSTANTIATE_TEST_SUITE_P(
    Failures, MapLoadFailureTest,
    ::testing::Values(FailCase{"NoSuchLocation", [](plat::AssetStore& s) { s.unregister("LivingRoom"); }},
                      FailCase{"LoadFails",
                               [](plat::AssetStore& s) {
                                   // A working prefab is registered as well, so the scripted
                                   // failure is the only thing that stops the load.
                                   s.registerPrefab("LivingRoom", [](plat::Engine& en) -> plat::GameObject& {
                                       auto& root = en.createObject("LivingRoom");
                                       root.addComponent<test::TinyLocation>();
                                       return root;
                                   });
                                   s.scriptFailure("LivingRoom", "broken bundle");
                               }},
                      FailCase{"LayoutFileCutOff",
                               [](plat::AssetStore& s) {
                                   registerFromLayout(s, halfOf(game::livingRoomLayoutPath()));
                               }},
                      FailCase{"LayoutLacksItsObjects",
                               [](plat::AssetStore& s) { registerFromLayout(s, R"({"objects": {}})"); }},
                      FailCase{"SizeQueryFails",
                               [](plat::AssetStore& s) {
                                   // The prefab could be built here; the load has to fail at the
                                   // size query that comes before it.
                                   s.registerPrefab("LivingRoom", [](plat::Engine& en) -> plat::GameObject& {
                                       return en.createObject("LivingRoom");
                                   });
                                   s.scriptSizeQueryFailure("LivingRoom", "catalogue unreachable");
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapClickTest, PlayLastOpenedLocationClicksTheActiveOne) {
    // Called directly, without a tap, yet it must pass through the same click handling and write
    // the same line as one.
    map()->playLastOpenedLocation();
    EXPECT_TRUE(plat::Log::contains("Loc enabled: True"));
    // The key in the line shows that the active location was chosen. The test ends once loading
    // has been requested and does not wait for the location.
    EXPECT_TRUE(h.runUntil(
        [] { return plat::Log::contains("BGG__  LoadPrefabWithLoadingScreen for key: Backyard"); }, 600));
}

} // namespace
