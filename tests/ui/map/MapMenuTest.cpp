/*
 * Drives the map screen, the New Year map and the booted main scene through the steps a player
 * sees: progress is stored, a map opens, and the tests wait for the dialog, ad or enabled map that
 * follows. Loads finish some frames after they are asked for, so most checks come after a bounded
 * wait on a condition. The table-driven part checks which step follows new progress; the others
 * check that maps are released, that late loads leave no extra map, and that closing a screen
 * brings back the right one. Stored progress has to be written before the map opens, since opening
 * starts the sequence.
 */
#include "app/GameDataAssets.h"
#include "app/GameInitialization.h"
#include "app/SceneBuilders.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "support/MainSceneBoot.h"
#include "ui/dialogs/ErrorInfoDialog.h"
#include "ui/dialogs/FacebookFollowDialoge.h"
#include "ui/dialogs/LirriPromoDialog.h"
#include "ui/dialogs/PartCompletedDialog.h"
#include "ui/dialogs/RateDialog.h"
#include "ui/map/MapIconXmas.h"
#include "ui/map/MapScreenFixture.h"
#include "ui/map/MapXmas.h"
#include "ui/menus/PackageCarouselView.h"
#include "ui/menus/PackageMenu.h"
#include "ui/narrative/CharacterNarrative.h"
#include "ui/narrative/CharacterNarrativeController.h"

#include <optional>

namespace {

using game::DataManager;
using game::LocName;
using game::MapType;
using game::PlayerPrefs;

// One row of the sequence table: stored progress and ad state going in, expected outcome coming
// out. Rows are filled by position, so a field inserted in the middle shifts the values after it
// in each row.
struct SequenceCase {
    const char* name;
    MapType map;
    // Whether the map was opened from the chooser. It silences the part dialog for finishing at
    // Garage, yet the promotion after Reunion shows either way.
    bool fromPack;
    LocName completedUpTo; // every location from PoliceRoom to this one
    std::vector<LocName> alsoCompleted;
    // Location index stored as the last one seen on this map; nullopt leaves the key unset. With
    // progress up to Backyard, 1 counts as a new location and brings an ad, while 2 means nothing
    // is new and the map just opens.
    std::optional<int> prev;
    bool rated;
    bool adLoaded;
    // Expected number of ads. Above zero it also makes the test finish the ad before looking for
    // what comes next.
    int adShows;
    const char* dialogKey; // empty: none
    const char* flagKey;   // stored before the dialog shows
    // When true the test stops with the dialog still open and does not read scrolledTo. Rows
    // without a dialog end before this is read.
    bool mapOnWithDialogOpen;
    MapType scrolledTo; // after the dialog closes; ComingSoon: no return to the chooser
    // Text the log must contain; empty skips the check.
    const char* logLine;
};

class PostProgressTest : public test::MapScreenFixture, public ::testing::WithParamInterface<SequenceCase> {
protected:
    // Returns the first dialog found in list order, or null. A dialog missing from this list is
    // invisible to the waits, so a row with a new dialog key needs it added here. ErrorInfoDialog
    // is listed though no row expects it: an unexpected error then ends the wait and fails the
    // checks on the shown dialog.
    plat::GameObject* anyDialog() const {
        for (const char* key : {"PartCompletedDialog", "LirriPromoDialog", "RateDialog",
                                "FacebookFollowDialoge", "ErrorInfoDialog"}) {
            if (plat::GameObject* go = e.findObject(key)) {
                return go;
            }
        }
        return nullptr;
    }
    // False while no map is open, so it can be polled during the load and after the release.
    bool mapOn() const { return map() && map()->isInteractionEnabled; }
};

TEST_P(PostProgressTest, RunsTheFirstDueStep) {
    const SequenceCase& c = GetParam();
    // All stored state goes in before open(), because the step to run is chosen from it.
    completeRange(LocName::PoliceRoom, c.completedUpTo);
    for (LocName loc : c.alsoCompleted) {
        DataManager::SaveLocationCompleted(loc, true);
    }
    // Left alone when empty, which is the state NoAdRightAfterTheTutorial needs: no earlier
    // location is on record.
    if (c.prev) {
        PlayerPrefs::SetInt(game::Map::prevLastLocKey(c.map), *c.prev);
    }
    if (c.rated) {
        DataManager::SaveGameRated();
    }
    ads->loaded = c.adLoaded;
    open(c.map, c.fromPack);
    // Stops at whichever outcome comes first. The pending ad has to be one of them: with an ad up
    // there is neither a dialog nor an enabled map, and the wait would run out.
    ASSERT_TRUE(h.runUntil([&] { return anyDialog() || mapOn() || ads->pending; }, 600));
    if (c.adShows > 0) {
        EXPECT_EQ(ads->shows, c.adShows);
        // A few extra frames give the map a chance to switch on too early under the ad.
        h.step(5);
        EXPECT_FALSE(mapOn()); // no clicks while the ad is up
        ads->finish();
        // A dialog may still follow the ad: FollowAfterFbiStorage expects one show and then
        // FacebookFollowDialoge, so both endings are accepted.
        ASSERT_TRUE(h.runUntil([&] { return anyDialog() || mapOn(); }, 600));
    }
    // Checked for rows without an ad as well, and again after a finished one to catch a second
    // show. PartTwoReady has an ad loaded and expects 0, since its dialog takes that turn.
    EXPECT_EQ(ads->shows, c.adShows);
    if (c.dialogKey[0]) {
        // Shown once it has been handed over (its close action is set).
        ASSERT_TRUE(h.runUntil(
            [&] {
                plat::GameObject* go = e.findObject(c.dialogKey);
                auto* d = go ? go->getComponent<game::DialogOnWire>() : nullptr;
                return d && d->onDialogClosed;
            },
            600))
            << c.dialogKey;
    }
    if (c.logLine[0]) {
        EXPECT_TRUE(plat::Log::contains(c.logLine)) << c.logLine;
    }
    plat::GameObject* shown = anyDialog();
    // Nothing was due, or only an ad was: the map must be taking clicks with no dialog over it.
    if (!c.dialogKey[0]) {
        EXPECT_EQ(shown, nullptr);
        EXPECT_TRUE(mapOn());
        return;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), c.dialogKey);
    // Read while the dialog is still open, so a flag stored only on closing would fail here.
    if (c.flagKey[0]) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.flagKey), 1) << "written before the show";
    }
    EXPECT_EQ(mapOn(), c.mapOnWithDialogOpen);
    // The rate dialog rows end here: the map is already on beneath the dialog, so closing it has
    // no return to check.
    if (c.mapOnWithDialogOpen) {
        return;
    }
    auto* d = shown->getComponent<game::DialogOnWire>();
    tapDialogButton(*d, "CloseButton");
    ASSERT_TRUE(h.runUntil([&] { return anyDialog() == nullptr; }, 120));
    // Reached by FollowAfterFbiStorage: closing the dialog turns the map back on and the chooser
    // stays hidden.
    if (c.scrolledTo == MapType::ComingSoon) {
        EXPECT_TRUE(mapOn());
        EXPECT_FALSE(packs->gameObject().activeSelf());
    } else {
        // After a part dialog the player goes back to the chooser, so the map screen must be
        // hidden and its map gone, not merely covered.
        EXPECT_FALSE(menu->gameObject().activeSelf());
        EXPECT_EQ(map(), nullptr); // released
        EXPECT_TRUE(packs->gameObject().activeSelf());
        // The chooser's carousel has scrolled to the matching part within 0.1 s.
        const int index = c.scrolledTo == MapType::MapDefault       ? 1
                          : c.scrolledTo == MapType::MapPart_3      ? 2
                          : c.scrolledTo == MapType::NextPartComing ? 3
                                                                    : 0;
        // Slightly longer than the scroll itself. For NextPartComing the index is 3, so the
        // scroller must stand at 3.0; a scroll still under way would give a value in between.
        h.runFor(0.12f);
        EXPECT_FLOAT_EQ(packs->carouselView->Scroller()->position(), static_cast<float>(index));
    }
}

// Stands for "no return to the chooser" in scrolledTo; no row expects a scroll to ComingSoon
// itself.
constexpr auto kNone = MapType::ComingSoon;

// Several rows differ from a neighbour in one or two inputs, which shows what decides the outcome.
// Completing Bunker as well still gives the dialog of MapDefault; marking the game as rated after
// FestCity turns the rate dialog into an ad; unloading the ad after Backyard leaves a plain open
// map. In RateAfterFestCity the stored index is 7 and the log reports loc_number=8, the location
// just finished.
INSTANTIATE_TEST_SUITE_P(Sequence, PostProgressTest,
                         ::testing::Values(SequenceCase{"PartTwoReady",
                                                        MapType::MapDefault,
                                                        false,
                                                        LocName::Garage,
                                                        {},
                                                        9,
                                                        false,
                                                        true,
                                                        0,
                                                        "PartCompletedDialog",
                                                        "is_part_over_dialog_shown_MapDefault",
                                                        false,
                                                        MapType::MapDefault,
                                                        "ANALYTICS part_completed_shown_MapDefault"},
                                           SequenceCase{"PartTwoWinsOverPartThree",
                                                        MapType::MapDefault,
                                                        false,
                                                        LocName::Garage,
                                                        {LocName::Bunker},
                                                        9,
                                                        false,
                                                        false,
                                                        0,
                                                        "PartCompletedDialog",
                                                        "is_part_over_dialog_shown_MapDefault",
                                                        false,
                                                        MapType::MapDefault,
                                                        ""},
                                           SequenceCase{"PartTwoFromTheChooserShowsNothing",
                                                        MapType::MapDefault,
                                                        true,
                                                        LocName::Garage,
                                                        {},
                                                        9,
                                                        false,
                                                        true,
                                                        0,
                                                        "",
                                                        "",
                                                        true,
                                                        kNone,
                                                        ""},
                                           SequenceCase{"NextPartPromotion",
                                                        MapType::MapPart_3,
                                                        false,
                                                        LocName::Reunion,
                                                        {},
                                                        40,
                                                        false,
                                                        true,
                                                        0,
                                                        "LirriPromoDialog",
                                                        "is_part_over_dialog_shown_NextPartComing",
                                                        false,
                                                        MapType::NextPartComing,
                                                        ""},
                                           SequenceCase{"NextPartPromotionFromTheChooser",
                                                        MapType::MapPart_3,
                                                        true,
                                                        LocName::Reunion,
                                                        {},
                                                        40,
                                                        false,
                                                        true,
                                                        0,
                                                        "LirriPromoDialog",
                                                        "is_part_over_dialog_shown_NextPartComing",
                                                        false,
                                                        MapType::NextPartComing,
                                                        ""},
                                           SequenceCase{"RateAfterFestCity",
                                                        MapType::MapDefault,
                                                        false,
                                                        LocName::FestCity,
                                                        {},
                                                        7,
                                                        false,
                                                        true,
                                                        0,
                                                        "RateDialog",
                                                        "",
                                                        true,
                                                        kNone,
                                                        "ANALYTICS dialog_shown_rate loc_number=8"},
                                           SequenceCase{"RatedGameGetsTheAdInstead",
                                                        MapType::MapDefault,
                                                        false,
                                                        LocName::FestCity,
                                                        {},
                                                        7,
                                                        true,
                                                        true,
                                                        1,
                                                        "",
                                                        "",
                                                        true,
                                                        kNone,
                                                        ""},
                                           SequenceCase{"RateAfterPrequelArcade",
                                                        MapType::MapPartPrequel,
                                                        false,
                                                        LocName::PoliceRoom,
                                                        {LocName::CI_Backyard, LocName::Preq_Library,
                                                         LocName::Preq_BedRoom, LocName::Preq_Arcade},
                                                        25,
                                                        false,
                                                        true,
                                                        0,
                                                        "RateDialog",
                                                        "",
                                                        true,
                                                        kNone,
                                                        ""},
                                           SequenceCase{"NoAdRightAfterTheTutorial",
                                                        MapType::MapDefault,
                                                        false,
                                                        LocName::PoliceRoom,
                                                        {},
                                                        std::nullopt,
                                                        false,
                                                        true,
                                                        0,
                                                        "",
                                                        "",
                                                        true,
                                                        kNone,
                                                        ""},
                                           SequenceCase{"AdAfterBackyard",
                                                        MapType::MapDefault,
                                                        false,
                                                        LocName::Backyard,
                                                        {},
                                                        1,
                                                        false,
                                                        true,
                                                        1,
                                                        "",
                                                        "",
                                                        true,
                                                        kNone,
                                                        ""},
                                           SequenceCase{"NoAdWhenNoneIsLoaded",
                                                        MapType::MapDefault,
                                                        false,
                                                        LocName::Backyard,
                                                        {},
                                                        1,
                                                        false,
                                                        false,
                                                        0,
                                                        "",
                                                        "",
                                                        true,
                                                        kNone,
                                                        ""},
                                           SequenceCase{"NothingWithoutANewLocation",
                                                        MapType::MapDefault,
                                                        false,
                                                        LocName::Backyard,
                                                        {},
                                                        2,
                                                        false,
                                                        true,
                                                        0,
                                                        "",
                                                        "",
                                                        true,
                                                        kNone,
                                                        ""},
                                           SequenceCase{"FollowAfterFbiStorage",
                                                        MapType::MapDefault,
                                                        false,
                                                        LocName::FBIStorage,
                                                        {},
                                                        15,
                                                        false,
                                                        true,
                                                        1,
                                                        "FacebookFollowDialoge",
                                                        "",
                                                        false,
                                                        kNone,
                                                        "ANALYTICS dialog_shown_facebook"}),
                         [](const auto& info) { return std::string(info.param.name); });

class MapMenuTest : public test::MapScreenFixture {};

TEST_F(MapMenuTest, HidingReleasesTheMapAndRestoresTheScrollContent) {
    open(MapType::MapDefault);
    // A handle turns false once its object is destroyed, so it can be tested after the release
    // where a raw pointer would dangle.
    plat::Handle<plat::GameObject> root(&map()->gameObject());
    // While a map is open the scroll rect moves the map's own root. Hiding has to put the default
    // content back, or the rect would keep pointing at a destroyed object.
    EXPECT_EQ(menu->scrollRect->content(), &plat::RectTransform::of(*root));
    menu->hide();
    // The release takes effect by the end of a frame, so the handle is tested after one step.
    h.step();
    EXPECT_FALSE(root);
    EXPECT_EQ(menu->scrollRect->content(), menu->defaultScrollContent.get());
    EXPECT_FALSE(menu->gameObject().activeSelf());
}

TEST_F(MapMenuTest, ShowingAgainKeepsOneMap) {
    open(MapType::MapDefault);
    plat::Handle<plat::GameObject> first(&map()->gameObject());
    // Called with the first map still open and no hide() between, so the menu itself has to drop
    // the old one.
    menu->ShowMap(MapType::MapPart_3, false);
    // The type is part of the condition because a map being present does not yet mean it is the
    // new one.
    ASSERT_TRUE(h.runUntil([&] { return map() && map()->mapType() == MapType::MapPart_3; }, 600));
    EXPECT_FALSE(first);
}

// After the festival town the rate dialog is asked for: the map takes no click while it loads (a
// click then would open a location under the coming dialog), and takes them once it drops in, or
// at once when it cannot be loaded.
TEST_F(MapMenuTest, TheMapWaitsForTheRateDialogBeforeTakingClicks) {
    // The failing pass comes second, so its scripted failure cannot touch the pass that needs the
    // dialog to load.
    for (const bool loads : {true, false}) {
        SCOPED_TRACE(loads ? "loaded" : "failed");
        // Set again in each pass, so the second does not depend on what the first left in the
        // stored progress.
        completeRange(LocName::PoliceRoom, LocName::FestCity);
        PlayerPrefs::SetInt(game::Map::prevLastLocKey(MapType::MapDefault), 7);
        if (!loads) {
            store.scriptFailure(game::DialogsManager::RATE_DIALOG_KEY, "broken");
        }
        open(MapType::MapDefault);
        // True once the dialog exists and has its close action. When the load fails the object is
        // never found, so this stays false and must equal loads after the wait.
        auto handedOver = [&] {
            plat::GameObject* go = e.findObject(game::DialogsManager::RATE_DIALOG_KEY);
            auto* d = go ? go->getComponent<game::DialogOnWire>() : nullptr;
            return d && d->onDialogClosed;
        };
        bool onBeforeTheDialog = false;
        ASSERT_TRUE(h.runUntil(
            [&] {
                const bool on = map() && map()->isInteractionEnabled;
                // Remembers a too early switch-on from any poll. A single check after the wait
                // would miss a map that was on for a few frames before the dialog arrived. The
                // failing pass is left out, as there the map rightly comes on without a dialog.
                onBeforeTheDialog = onBeforeTheDialog || (on && loads && !handedOver());
                return on;
            },
            600));
        EXPECT_FALSE(onBeforeTheDialog);
        EXPECT_EQ(handedOver(), loads);
        if (loads) {
            tapDialogButton(
                *e.findObject(game::DialogsManager::RATE_DIALOG_KEY)->getComponent<game::DialogOnWire>(),
                "CloseButton");
            ASSERT_TRUE(h.runUntil(
                [&] { return e.findObject(game::DialogsManager::RATE_DIALOG_KEY) == nullptr; }, 120));
        }
        // Leaves the map screen and gives it two frames, so the next pass opens a map afresh.
        menu->BackClicked();
        h.step(2);
    }
}

TEST_F(MapMenuTest, TheRateButtonOpensTheRateDialog) {
    open(MapType::MapDefault);
    // The button's handler is called directly with no new progress stored, so the dialog comes
    // from the request and not from the sequence.
    menu->RateBtnClicked();
    EXPECT_TRUE(h.runUntil([&] { return dialog<game::RateDialog>() != nullptr; }, 120));
}

// The main scene as the game boots it: the default map opens from the chooser and a click on a
// location whose load fails reports it and leaves the map taking clicks.
class MainSceneMapTest : public ::testing::Test {
protected:
    // Must stay above e, which is bound from it: members are initialised in the order they are
    // declared.
    test::GameHarness h;
    plat::Engine& e = h.engine();
};

TEST_F(MainSceneMapTest, TheDefaultMapOpensAndAClickReachesTheErrorDialog) {
    // The log is reached through static calls and can hold lines from earlier tests, which could
    // satisfy or spoil the checks on it below.
    plat::Log::clearRecent();
    game::MapMenu* menu = test::bootMainSceneToMap(h);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->mapType, MapType::MapDefault);
    game::Map* m = menu->currentOpenedMap.get();
    game::MapIcon* police = m->icons.front().get();
    // Scripted before the tap, so the location's load is sure to meet the failure.
    e.system<plat::AssetStore>().scriptFailure("PoliceRoom", "not in the store today");
    auto& input = e.system<plat::PointerInput>();
    const glm::vec2 at = plat::RectTransform::of(police->gameObject()).screenRect().center();
    // A real tap through the pointer system at the icon's centre on screen, unlike the direct
    // handler calls elsewhere. The step between press and release gives each its own frame.
    input.pointerPressed(at);
    h.step();
    input.pointerReleased(at);
    h.step();
    // Shows that the tap reached the icon and the location counted as open, so the error below
    // comes from the load and not from a refused click.
    EXPECT_TRUE(plat::Log::contains("Loc enabled: True"));
    ASSERT_TRUE(h.runUntil([&] { return e.findObjectOfType<game::ErrorInfoDialog>() != nullptr; }, 900));
    // The map stays off under the error dialog and comes back only after it is hidden.
    EXPECT_FALSE(m->isInteractionEnabled);
    auto* d = e.findObjectOfType<game::ErrorInfoDialog>();
    // The dialog's blocker stays active for a while after it appears; the test waits for it to go
    // before closing.
    ASSERT_TRUE(h.runUntil([&] { return !d->raycastBlocker->activeSelf(); }, 300));
    d->hide();
    ASSERT_TRUE(h.runUntil([&] { return m->isInteractionEnabled; }, 120));
    h.step(); // the closed dialog goes at the end of its frame
    // Passing true also finds inactive objects, so a dialog that was merely switched off would be
    // caught.
    EXPECT_EQ(e.findObjectOfType<game::ErrorInfoDialog>(true), nullptr);
    // Closing must destroy the dialog once; a second request would leave this line in the log.
    EXPECT_FALSE(plat::Log::contains("already being destroyed"));
}

} // namespace

namespace {

using game::LocName;
using game::MapType;

class MapMenuLoadTest : public test::MapScreenFixture {};

TEST_F(MapMenuLoadTest, AMapThatArrivesAfterTheScreenHidIsReleased) {
    // Deliberately no wait: hide() has to come while the load is still on its way.
    menu->ShowMap(MapType::MapDefault, false);
    menu->hide();
    // Long enough for the load to arrive, so an empty scene means the late map was dropped and not
    // that it is still loading.
    h.runFor(3.0f);
    EXPECT_EQ(map(), nullptr);
    EXPECT_EQ(e.findObject("MapDefault"), nullptr);
    // The prefab has to be given back too, not just the object made from it.
    EXPECT_EQ(game::AddressablePrefabsManager::shared()->loadedAssets.size(), 0u);
}

TEST_F(MapMenuLoadTest, TwoLoadsInFlightKeepOneMap) {
    menu->ShowMap(MapType::MapDefault, false);
    menu->ShowMap(MapType::MapPart_3, false);
    h.runFor(3.0f);
    ASSERT_NE(map(), nullptr);
    // Does not say which load wins, only that the loser leaves nothing behind. If MapPart_3 is
    // kept, the search for MapDefault is null and the type differs from MapDefault, so both sides
    // are true; in the next line both are false.
    EXPECT_EQ(e.findObject("MapDefault") == nullptr, map()->mapType() != MapType::MapDefault);
    EXPECT_EQ(e.findObject("MapPart_3") == nullptr, map()->mapType() != MapType::MapPart_3);
}

// The New Year map of the main scene, opened over the screen it hides.
class XmasMapTest : public test::MapScreenFixture {
protected:
    game::MapXmas* xmas = nullptr;
    plat::GameObject* chooser = nullptr;
    void SetUp() override {
        // Comes first, because gm and packs used below belong to the base fixture.
        MapScreenFixture::SetUp();
        xmas = gm->mapXmas.get();
        ASSERT_NE(xmas, nullptr);
        chooser = &packs->gameObject();
        // Switched on so that the tests can see the New Year map hide it.
        chooser->setActive(true);
    }
};

TEST_F(XmasMapTest, OpenedFromTheChooserAndClosedTheChooserComesBack) {
    gm->OpenXmasMap(chooser, true);
    EXPECT_FALSE(chooser->activeSelf());
    EXPECT_TRUE(xmas->gameObject().activeSelf());
    EXPECT_TRUE(xmas->isInteractionEnabled); // nothing animates on a first show
    xmas->BackClicked();
    EXPECT_TRUE(chooser->activeSelf());
    EXPECT_FALSE(xmas->gameObject().activeSelf());
    // The map must forget the screen it was opened over once that screen is back.
    EXPECT_EQ(xmas->CurrentLiftOffScreen(), nullptr);
    // Gives a wrongly started map load time to land before the check that there is none.
    h.runFor(2.0f);
    EXPECT_EQ(map(), nullptr); // no map screen behind it
}

TEST_F(XmasMapTest, OpenedFromTheMapScreenItReopensTheLastMap) {
    open(MapType::MapPart_3);
    menu->OnXmasClicked();
    EXPECT_FALSE(menu->gameObject().activeSelf());
    xmas->CloseMap();
    // The menu is back at once, but its map was released and has to load again, hence the wait.
    // Checking the type shows that the last map returns and not the default one.
    EXPECT_TRUE(menu->gameObject().activeSelf());
    ASSERT_TRUE(h.runUntil([&] { return map() && map()->mapType() == MapType::MapPart_3; }, 600));
}

TEST_F(XmasMapTest, TheFinalLocationsRunShowsThePartDialogBeforeTheIcons) {
    // Progress and the previous location are stored first, because opening the map decides from
    // them whether the part dialog is due.
    completeRange(LocName::NY_Kitchen, LocName::NY_Livingroom);
    game::PlayerPrefs::SetInt(game::Map::prevLastLocKey(MapType::MapXmas),
                              static_cast<int>(LocName::NY_Livingroom));
    gm->OpenXmasMap(chooser, true);
    game::PartCompletedDialog* d = nullptr;
    ASSERT_TRUE(h.runUntil(
        [&] {
            d = e.findObjectOfType<game::PartCompletedDialog>();
            return d && d->onDialogClosed;
        },
        300));
    EXPECT_EQ(d->partData().mapType, MapType::MapXmas);
    // The map takes no clicks while the dialog is up; the icons wait for it to close.
    EXPECT_FALSE(xmas->isInteractionEnabled);
    tapDialogButton(*d, "CloseButton");
    // Then the icons: the last one plays its completion.
    ASSERT_TRUE(h.runUntil([&] { return xmas->isInteractionEnabled; }, 300));
    // The cast is unchecked and relies on this map holding MapIconXmas icons.
    auto* mark = static_cast<game::MapIconXmas*>(xmas->icons.back().get())->markIcon.get();
    EXPECT_TRUE(mark->gameObject().activeSelf());
    EXPECT_FALSE(mark->picture().empty()); // a mark, not a plain square over the tick
    // Unlike the part dialogs in the sequence table, whose flag is stored before they show, this
    // one leaves its flag unset even after it was shown and closed.
    EXPECT_FALSE(game::DataManager::IsPartOverDialogShown(game::GameInfoManager::shared()->XmasPartInfo()));
}

TEST_F(XmasMapTest, TheComingSoonSlotLetsTheSheriffSpeak) {
    open(MapType::MapPart_3);
    // The map must have finished its opening steps, or the check below that it still takes clicks
    // would prove nothing.
    ASSERT_TRUE(h.runUntil([&] { return map()->isInteractionEnabled; }, 300));
    ASSERT_TRUE(map()->comingSoonIcon);
    // Searched with inactive objects included, as the speech is not open yet.
    auto& speech = *e.findObjectOfType<game::CharacterNarrativeController>(true);
    // Set before the click, so the speech has a text to refer to when it opens.
    gm->locSpecTexts.sheriffTalksForMoreLevels = {"Texts", "sheriff_more_levels"};
    // Its button is locked on this map (the slot's index never matches), so the call is direct.
    map()->OnLocIconClicked(LocName::ComingSoon);
    // This slot loads no location, so the map must not lock itself as it does for a real one.
    EXPECT_TRUE(map()->isInteractionEnabled);
    EXPECT_TRUE(plat::Log::contains("Loc enabled: True"));
    EXPECT_TRUE(speech.isOpened());
    EXPECT_FALSE(plat::Log::contains("BGG__ Error in map: "));
}

} // namespace

namespace {

// Uses the fixture from further up: unnamed namespaces in one source file are the same namespace,
// so it is visible here.
TEST_F(MainSceneMapTest, BackLeadsToTheChooserWhoseButtonOpensTheMapAgain) {
    game::MapMenu* menu = test::bootMainSceneToMap(h);
    ASSERT_NE(menu, nullptr);
    // Taps an object by name at the centre of its screen rectangle. A missing object fails the
    // test but returns only from this lambda, so the lines after the call still run.
    auto tapNamed = [&](const char* name) {
        plat::GameObject* go = e.findObject(name);
        ASSERT_NE(go, nullptr) << name;
        auto& input = e.system<plat::PointerInput>();
        const glm::vec2 at = plat::RectTransform::of(*go).screenRect().center();
        input.pointerPressed(at);
        h.step();
        input.pointerReleased(at);
        h.step();
    };
    tapNamed("BackButton");
    EXPECT_FALSE(menu->gameObject().activeSelf());
    // Searched without inactive objects, so finding it means the chooser is really showing.
    ASSERT_NE(e.findObjectOfType<game::PackageMenu>(), nullptr);
    game::PackageCell* part1 = test::chooserCell(*e.findObjectOfType<game::PackageMenu>(), 0);
    ASSERT_NE(part1, nullptr);
    // The cell is looked up again by its name, so that name has to lead to this cell and not to
    // another object.
    tapNamed(part1->gameObject().name().c_str());
    // The chooser is hidden by now, so the search needs true; without it the result would be null
    // and the call on it would crash.
    EXPECT_FALSE(e.findObjectOfType<game::PackageMenu>(true)->gameObject().activeSelf());
    // The menu was hidden and not destroyed, so the pointer from the boot still holds. Its current
    // map is tested first because it is empty until the new load arrives.
    EXPECT_TRUE(h.runUntil(
        [&] { return menu->currentOpenedMap && menu->currentOpenedMap->isInteractionEnabled; }, 900));
}

} // namespace
