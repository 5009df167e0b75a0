/*
 * Brings the game to its screens, each case with a harness of its own, and runs the screen checks
 * there. Saved progress and window size are set before the boot, which in most tests leads to the
 * map; from there a test opens another map, a dialog, the part chooser or a location. Many waits
 * end on a state the game reports, such as a map taking clicks or a dialog having settled, so that
 * the checks do not meet a screen halfway through its opening. Map tests also look at where the
 * active icon lies.
 */
#include "app/GameBoot.h"
#include "core/assets/LoadingScreen.h"
#include "core/hub/GameInfoManager.h"
#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "locations/part1/backyard/BackyardScene.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "support/ContentDriver.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"
#include "support/ScreenChecks.h"
#include "ui/dialogs/DialogOnWire.h"
#include "ui/dialogs/DialogsManager.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/map/Map.h"
#include "ui/map/MapIcon.h"
#include "ui/map/MapMenu.h"
#include "ui/map/MapXmas.h"
#include "ui/menus/PackageMenu.h"
#include "ui/narrative/CharacterNarrativeController.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using game::LocName;

// The screens a player meets, each as the game boots and reaches it, passing the screen checks.
class ScreensTest : public ::testing::Test {
protected:
    // Declared before e, which is bound to this harness's engine: members are set up in the order
    // they are declared.
    test::GameHarness h;
    plat::Engine& e = h.engine();

    // Goes by the enum's order with last included, so completeUpTo(PoliceRoom) marks a single
    // location.
    static void completeUpTo(LocName last) {
        for (int i = static_cast<int>(LocName::PoliceRoom); i <= static_cast<int>(last); ++i) {
            game::DataManager::SaveLocationCompleted(static_cast<LocName>(i), true);
        }
    }

    // The active icon lies whole inside the map's view.
    void expectActiveIconInView(const game::MapMenu& menu) {
        game::Map* map = menu.currentOpenedMap.get();
        ASSERT_NE(map, nullptr);
        const int active = map->GetActiveLocName();
        const game::MapIcon* icon = nullptr;
        for (const auto& i : map->icons) {
            if (i && static_cast<int>(i->locName) == active) {
                icon = i.get();
            }
        }
        ASSERT_NE(icon, nullptr);
        // Just the left and right edges are compared: in a view from 0 to 1280, an icon from 1250
        // to 1300 fails at the right, while one that touches the edge passes.
        const auto view = plat::RectTransform::of(menu.scrollRect->gameObject()).screenRect();
        const auto box = plat::RectTransform::of(const_cast<game::MapIcon*>(icon)->gameObject()).screenRect();
        EXPECT_GE(box.min.x, view.min.x) << icon->gameObject().name() << " is cut at the left";
        EXPECT_LE(box.max.x, view.max.x) << icon->gameObject().name() << " is cut at the right";
    }
};

TEST_F(ScreensTest, TheStartAndLoadingScreen) {
    game::bootGame(e);
    ASSERT_TRUE(h.runUntil([&] {
        // Tried at each step of the wait, as the consent window may come up at some point before
        // the loading screen.
        test::acceptConsentWindow(h); // a first start
        auto* s = e.findObjectOfType<game::LoadingScreen>();
        return s && s->gameObject().activeInHierarchy();
    }));
    h.step(3);
    EXPECT_SCREEN_OK(h);
}

// A fresh save, and progress up to the middle and the end of the map: the active icon is on screen,
// at the usual window size and at a small and a large one.
struct MapCase {
    LocName doneUpTo; // ComingSoon: a fresh save
    glm::ivec2 window{1280, 720};
};

class MapScreenTest : public ScreensTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapScreenTest, OpensWithTheActiveIconOnScreen) {
    // Without this condition the marker for a fresh save would be passed on as if it were the last
    // location done.
    if (GetParam().doneUpTo != LocName::ComingSoon) {
        completeUpTo(GetParam().doneUpTo);
    }
    // Set before the boot, so that the map opens at this size rather than being resized later.
    h.backend().setOutputSize(GetParam().window);
    game::MapMenu* menu = test::bootMainSceneToMap(h);
    ASSERT_NE(menu, nullptr);
    expectActiveIconInView(*menu);
    EXPECT_SCREEN_OK(h);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, MapScreenTest,
    ::testing::Values(MapCase{LocName::ComingSoon}, MapCase{LocName::PoliceRoom}, MapCase{LocName::School},
                      MapCase{LocName::Laboratory}, MapCase{LocName::ComingSoon, {800, 600}},
                      MapCase{LocName::School, {1920, 1080}}, MapCase{LocName::School, {2560, 1080}}),
    [](const auto& info) {
        // The size is part of the name because School comes with three sizes, and gtest wants the
        // names within a suite to be unique. A fresh save at 800 by 600 gives FreshAt800x600.
        const MapCase& c = info.param;
        const std::string progress = c.doneUpTo == LocName::ComingSoon
                                         ? std::string("Fresh")
                                         : "UpTo" + std::string(game::toString(c.doneUpTo));
        return progress + "At" + std::to_string(c.window.x) + "x" + std::to_string(c.window.y);
    });

// Each map of the map screen as the chooser opens it, on a fresh save.
class EveryMapTest : public ScreensTest, public ::testing::WithParamInterface<game::MapType> {};

TEST_P(EveryMapTest, OpensReadableWithItsActiveIconOnScreen) {
    game::MapMenu* menu = test::bootMainSceneToMap(h);
    ASSERT_NE(menu, nullptr);
    // The boot has already opened a map, so the menu is hidden and given a step before it is shown
    // again with the map under test.
    menu->hide();
    h.step();
    menu->ShowMap(GetParam(), true);
    // currentOpenedMap is tested first because it may be empty while the new map opens.
    ASSERT_TRUE(h.runUntil(
        [&] { return menu->currentOpenedMap && menu->currentOpenedMap->isInteractionEnabled; }, 900));
    expectActiveIconInView(*menu);
    EXPECT_SCREEN_OK(h);
}

// MapXmas is not in this list: it has its own test, which opens it through GameManager.
INSTANTIATE_TEST_SUITE_P(Maps, EveryMapTest,
                         ::testing::Values(game::MapType::MapDefault, game::MapType::MapCodeItem,
                                           game::MapType::MapPart_3, game::MapType::MapPartPrequel),
                         [](const auto& info) { return std::string(game::toString(info.param)); });

TEST_F(ScreensTest, TheNewYearMap) {
    game::MapMenu* menu = test::bootMainSceneToMap(h);
    ASSERT_NE(menu, nullptr);
    game::GameManager* gm = game::GameManager::shared();
    menu->hide();
    gm->OpenXmasMap(&menu->packsMenu->gameObject(), true);
    // Waits on mapXmas itself, where the other maps are watched through the menu's
    // currentOpenedMap.
    ASSERT_TRUE(h.runUntil([&] { return gm->mapXmas->isInteractionEnabled; }, 900));
    EXPECT_SCREEN_OK(h);
}

TEST_F(ScreensTest, ThePartChooser) {
    game::MapMenu* menu = test::bootMainSceneToMap(h);
    ASSERT_NE(menu, nullptr);
    test::ContentDriver play(h);
    play.click(*e.findObject("BackButton"));
    ASSERT_TRUE(h.runUntil([&] { return menu->packsMenu->gameObject().activeInHierarchy(); }, 120));
    EXPECT_SCREEN_OK(h);
}

// The Backyard at its start: the speech window with its line, then the gameplay bar with every icon.
TEST_F(ScreensTest, ALocationItsSpeechAndItsBar) {
    // Saved before the boot, so that the map comes up with the Backyard open to play.
    game::DataManager::SaveLocationCompleted(LocName::PoliceRoom, true);
    ASSERT_NE(test::bootMainSceneToMap(h), nullptr);
    test::ContentDriver play(h);
    ASSERT_TRUE(play.openLocationFromMap(LocName::Backyard));
    auto* speech = e.findObjectOfType<game::CharacterNarrativeController>();
    ASSERT_TRUE(speech && speech->isOpened());
    h.runFor(2.0f); // the line typed out
    test::ScreenCheckOptions speechOnly;
    // Keeps this check to the speech window, leaving out what stands behind it.
    speechOnly.scope = {&speech->gameObject()};
    EXPECT_SCREEN_OK(h, speechOnly);

    ASSERT_TRUE(play.closeSpeech());
    h.runFor(1.5f); // the bar's start scroll
    game::GameManager* gm = game::GameManager::shared();
    test::ScreenCheckOptions all;
    all.seenAs = test::seenAsIn(game::backyardLayoutPath());
    test::ScreenCheckOptions barOnly;
    barOnly.scope = {&gm->uiGamePlay->gameObject()};
    EXPECT_SCREEN_OK(h, barOnly);
    EXPECT_SCREEN_OK(h, all);
}

struct DialogCase {
    const char* name;
    // Kept as a function because the managers it calls on come with the boot, while the cases are
    // built before the tests run.
    std::function<void(game::DialogsManager&)> show;
};

class DialogScreenTest : public ScreensTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogScreenTest, IsReadableAndItsButtonsCanBeTouched) {
    ASSERT_NE(test::bootMainSceneToMap(h), nullptr);
    GetParam().show(*game::DialogsManager::shared());
    game::DialogOnWire* dialog = nullptr;
    ASSERT_TRUE(h.runUntil(
        [&] {
            // Looked up by the type the dialogs share, so one wait serves all the cases, and anew
            // at each step until the dialog has settled.
            dialog = e.findObjectOfType<game::DialogOnWire>();
            return dialog && dialog->isSettled();
        },
        600));
    test::ScreenCheckOptions only;
    // The map is still up behind the dialog, so the check is kept to the dialog's own objects.
    only.scope = {&dialog->gameObject()};
    EXPECT_SCREEN_OK(h, only);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogScreenTest,
    ::testing::Values(DialogCase{"Rate", [](game::DialogsManager& d) { d.ShowRateDialog(); }},
                      DialogCase{"Market", [](game::DialogsManager& d) { d.ShowMarketDialog(); }},
                      DialogCase{"Error", [](game::DialogsManager& d) { d.ShowErrorDialog(); }},
                      DialogCase{"Follow", [](game::DialogsManager& d) { d.ShowFacebookFollow(); }},
                      DialogCase{"Promo", [](game::DialogsManager& d) { d.ShowLirriPromoDialog(); }},
                      DialogCase{"Settings", [](game::DialogsManager& d) { d.ShowSettingDialog(); }},
                      DialogCase{"Language", [](game::DialogsManager& d) { d.ShowLocaleDialog(); }},
                      DialogCase{"PartCompleted",
                                 [](game::DialogsManager& d) {
                                     d.ShowPartCompletedDialog(
                                         game::GameInfoManager::shared()->Part_2_Info());
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
