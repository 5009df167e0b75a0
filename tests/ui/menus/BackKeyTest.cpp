/*
 * Boots the real main scene and presses Esc to check what each press takes back: a hint panel, the
 * market, a dialog, a running location or the map. SetUp brings the scene to the map, and the
 * helpers then build on one another: a click on an icon starts the location, closing its speech
 * lets play begin, and a further wait reaches the point where the bar can be touched. The tests
 * poll the scene frame by frame with a limit, so a transition that never comes fails the test
 * instead of hanging it.
 */
#include "ui/menus/BackKey.h"

#include "core/assets/LoadingScreen.h"
#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/ResourceManager.h"
#include "core/run/Game.h"
#include "core/run/Location.h"
#include "locations/LocationCatalogue.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/ContentDriver.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"
#include "support/PointerDriver.h"
#include "ui/dialogs/DialogsManager.h"
#include "ui/dialogs/ErrorInfoDialog.h"
#include "ui/dialogs/RateDialog.h"
#include "ui/hints/HintButtonPanel.h"
#include "ui/hints/HintMarketPanel.h"
#include "ui/hints/HintsController.h"
#include "ui/hints/HintShownPanel.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/hud/UIItemIcon.h"
#include "ui/map/Map.h"
#include "ui/map/MapIcon.h"
#include "ui/map/MapMenu.h"
#include "ui/market/Market.h"
#include "ui/menus/PackageMenu.h"
#include "ui/narrative/CharacterNarrative.h"
#include "ui/narrative/CharacterNarrativeController.h"

#include <gtest/gtest.h>

namespace {

// The main scene as the game boots it, on the default map with the Backyard open; Esc is
// pressed through the platform's input, as the window delivers it.
class BackKeyTest : public ::testing::Test {
protected:
    // Must stay declared before e, whose initialiser calls h.engine(). Members are also destroyed
    // in reverse order, so keys goes before the harness it was built on.
    test::GameHarness h;
    plat::Engine& e = h.engine();
    // Set by SetUp; mapShown and clickBackyardIcon dereference it without a check.
    game::MapMenu* menu = nullptr;
    std::unique_ptr<test::PointerDriver> keys;

    void SetUp() override {
        // The catalogue and the saved PoliceRoom completion are both in place before the boot, so
        // the map comes up with them already known.
        game::registerLocationCatalogue(e);
        game::DataManager::SaveLocationCompleted(game::LocName::PoliceRoom, true);
        menu = test::bootMainSceneToMap(h);
        // A fatal failure in SetUp keeps the test body from running, so no test starts with a null
        // menu.
        ASSERT_NE(menu, nullptr);
        keys = std::make_unique<test::PointerDriver>(h);
    }

    // Tests look at the result straight after this call, so a press has to be handled by the time
    // it returns.
    void esc() { keys->pressKey(game::BackKey::KEY); }
    // A chooser that exists but is hidden counts as not shown, the same as one that was never
    // created.
    bool chooserShown() const {
        auto* packs = e.findObjectOfType<game::PackageMenu>(true);
        return packs && packs->gameObject().activeInHierarchy();
    }
    bool mapShown() const { return menu->gameObject().activeInHierarchy(); }
    // Looked up anew on each call and null while any link is missing, so it can be polled during
    // loading. Tests that dereference it directly do so only after playBackyard.
    game::Location* location() const {
        game::GameManager* gm = game::GameManager::shared();
        return gm && gm->game() ? gm->game()->location() : nullptr;
    }
    void clickBackyardIcon() {
        for (auto& icon : menu->currentOpenedMap->icons) {
            if (icon && icon->locName == game::LocName::Backyard) {
                auto& input = e.system<plat::PointerInput>();
                // The centre is taken once, so press and release land on the same point even if
                // the map moves in the frame between them.
                const glm::vec2 at = plat::RectTransform::of(icon->gameObject()).screenRect().center();
                input.pointerPressed(at);
                h.step();
                input.pointerReleased(at);
                h.step();
                return;
            }
        }
        // FAIL only leaves this helper, not the test. The caller goes on, and playBackyard then
        // fails as well when its wait for the location runs out.
        FAIL() << "no Backyard icon on the map";
    }
    // Until the location runs and its opening speech is closed.
    void playBackyard() {
        clickBackyardIcon();
        test::ContentDriver play(h);
        // Both halves count: a location pointer can be there before its object is active.
        ASSERT_TRUE(
            play.runUntil([&] { return location() && location()->gameObject().activeSelf(); }, 15.0f));
        ASSERT_TRUE(play.closeSpeech());
        h.runFor(0.2f);
    }
    // The location's lines all closed and the bar's first scroll done.
    void playBackyardToItsFirstTouch() {
        playBackyard();
        test::ContentDriver play(h);
        // Allows up to five more lines, a second apart. The result of closeSpeech is not checked
        // here, since the loop condition and the final assertion decide whether the speech is
        // gone.
        for (int i = 0; i < 5 && speechOpen(); ++i) {
            h.runFor(1.0f);
            play.closeSpeech();
        }
        h.runFor(2.0f);
        ASSERT_FALSE(speechOpen());
    }
    // False too when there is no speech controller or no plain window yet, so "not open" does not
    // prove that a line was ever shown.
    static bool speechOpen() {
        auto* speech = game::CharacterNarrativeController::Instance();
        game::CharacterNarrative* window = speech ? speech->plainWindow() : nullptr;
        return window && window->isOpened();
    }
    // Searches without the flag for inactive objects, so null means no active dialog of this type.
    // It does not prove that the object has been released.
    template <class T>
    T* openDialog() const {
        return e.findObjectOfType<T>();
    }
    // Uses EXPECT because fatal assertions need a void function. On a timeout the result may be
    // null or a dialog still moving; callers assert on null, and the failure is already recorded.
    template <class T>
    T* settled() {
        T* d = nullptr;
        EXPECT_TRUE(h.runUntil(
            [&] {
                d = openDialog<T>();
                return d && d->isSettled();
            },
            300));
        return d;
    }
};

TEST_F(BackKeyTest, OnTheMapItGoesBackToThePartChooserAndThereItDoesNothing) {
    ASSERT_FALSE(chooserShown());
    esc();
    EXPECT_TRUE(chooserShown());
    EXPECT_FALSE(mapShown());
    esc();
    // The extra second gives a delayed reaction to the second press time to show itself.
    h.runFor(1.0f);
    EXPECT_TRUE(chooserShown());
    EXPECT_FALSE(mapShown());
}

TEST_F(BackKeyTest, InALocationItPressesTheBarsBackButtonAndTheMapReturns) {
    playBackyard();
    ASSERT_FALSE(mapShown());
    // The handle turns false once the location's object is destroyed, which a raw pointer could
    // not tell. Waiting on it proves that the location is gone and not just hidden behind the map.
    plat::Handle<plat::GameObject> root(location()->gameObject());
    esc();
    ASSERT_TRUE(h.runUntil([&] { return !root && mapShown(); }, 900));
    EXPECT_FALSE(chooserShown());
    // Leaving by the key must not be saved as finishing the location.
    EXPECT_FALSE(game::DataManager::IsLocationCompleted(game::LocName::Backyard));
}

// Each hint panel a bar icon opens: the use-hint button with hints left, the market offer with
// none, the hint's text once one is spent on the item.
enum class HintPanelCase { UseHint, MarketOffer, HintText };

// Adds only the parameter interface: the fixture already derives from ::testing::Test, and
// TestWithParam would bring in that base a second time.
class BackKeyOverHintPanelTest : public BackKeyTest, public ::testing::WithParamInterface<HintPanelCase> {};

TEST_P(BackKeyOverHintPanelTest, ClosesThePanelAndStaysInTheLocation) {
    game::ResourceManager& rm = game::ResourceManager::shared();
    // The hint count is emptied and saved before the location starts. UseHint changes nothing and
    // relies on the booted state having hints left.
    if (GetParam() == HintPanelCase::MarketOffer) {
        rm.setHintsCount(0);
        rm.SaveHints();
    }
    playBackyardToItsFirstTouch();
    auto* bar = e.findObjectOfType<game::UIGamePlay>();
    ASSERT_NE(bar, nullptr);
    game::HintsController* hints = bar->hintsController.get();
    ASSERT_NE(hints, nullptr);
    game::UIItemIcon* icon = bar->itemIcon(0).get();
    ASSERT_NE(icon, nullptr);
    // Unlike the hint count, this needs the running location and the icon's item index, so it can
    // only happen after the location is played, yet before the click that picks the panel.
    if (GetParam() == HintPanelCase::HintText) {
        ASSERT_TRUE(rm.UseHint(location(), icon->getItemIndex()));
    }
    test::ContentDriver play(h);
    play.click(icon->gameObject());
    h.runFor(1.0f);
    game::HintPanelBase* panel = hints->currentPanel();
    ASSERT_NE(panel, nullptr);
    // The controller hands out the base type, so the cast tells which panel opened. These checks
    // are not fatal: the closing part still runs when the wrong panel appears.
    switch (GetParam()) {
    case HintPanelCase::UseHint:
        EXPECT_NE(dynamic_cast<game::HintButtonPanel*>(panel), nullptr);
        break;
    case HintPanelCase::MarketOffer:
        EXPECT_NE(dynamic_cast<game::HintMarketPanel*>(panel), nullptr);
        break;
    case HintPanelCase::HintText:
        EXPECT_NE(dynamic_cast<game::HintShownPanel*>(panel), nullptr);
        break;
    }
    plat::Handle<plat::GameObject> root(location()->gameObject());
    esc();
    h.runFor(1.0f);
    EXPECT_EQ(hints->currentPanel(), nullptr);
    // Reads the panel after it was closed, so this relies on closing to hide the panel and not
    // destroy it.
    EXPECT_FALSE(panel->isShown());
    EXPECT_TRUE(root);
    EXPECT_FALSE(mapShown());
    // With the panel gone the key leaves as before.
    esc();
    EXPECT_TRUE(h.runUntil([&] { return !root && mapShown(); }, 900));
}

INSTANTIATE_TEST_SUITE_P(Panels, BackKeyOverHintPanelTest,
                         ::testing::Values(HintPanelCase::UseHint, HintPanelCase::MarketOffer,
                                           HintPanelCase::HintText),
                         [](const ::testing::TestParamInfo<HintPanelCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique. The last case breaks to the shared return, so every path
                             // yields a name.
                             switch (info.param) {
                             case HintPanelCase::UseHint:
                                 return std::string("UseHint");
                             case HintPanelCase::MarketOffer:
                                 return std::string("MarketOffer");
                             case HintPanelCase::HintText:
                                 break;
                             }
                             return std::string("HintText");
                         });

TEST_F(BackKeyTest, OverTheMarketInALocationItClosesTheMarketFirst) {
    playBackyardToItsFirstTouch();
    auto* bar = e.findObjectOfType<game::UIGamePlay>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->marketButton.get(), nullptr);
    test::ContentDriver play(h);
    play.click(bar->marketButton->gameObject());
    // The press has to wait for this: a dialog that is still dropping in holds the key, as the
    // rate dialog test shows.
    ASSERT_NE(settled<game::Market>(), nullptr);
    plat::Handle<plat::GameObject> root(location()->gameObject());
    esc();
    ASSERT_TRUE(h.runUntil([&] { return openDialog<game::Market>() == nullptr; }, 120));
    // Runs on after the market has closed, to catch the same press also leaving the location.
    h.runFor(1.0f);
    EXPECT_TRUE(root);
    EXPECT_FALSE(mapShown());
}

TEST_F(BackKeyTest, WhileTheLoadingScreenCoversTheMapTheKeyIsHeld) {
    clickBackyardIcon();
    game::LoadingScreen* screen = game::GameManager::shared()->loadingScreen.get();
    ASSERT_TRUE(h.runUntil([&] { return screen->gameObject().activeInHierarchy(); }, 120));
    // Makes the test meaningful: the map is still active under the loading screen, so an unheld
    // press would have something to take back.
    ASSERT_TRUE(mapShown());
    esc();
    EXPECT_FALSE(chooserShown());
    ASSERT_TRUE(h.runUntil([&] { return location() && location()->gameObject().activeSelf(); }, 900));
    // Checked again once the location runs, since a held press must be dropped and not carried out
    // later.
    EXPECT_FALSE(chooserShown());
}

TEST_F(BackKeyTest, ADialogClosesOnceSettledAndTheScreenUnderItStays) {
    menu->RateBtnClicked();
    ASSERT_TRUE(h.runUntil([&] { return openDialog<game::RateDialog>() != nullptr; }, 120));
    // Loaded but not shown yet, then dropping in: held, and the map under it does not go back.
    esc();
    // Waits for the second stage, where the raycast blocker is up but the dialog has not settled.
    // The press after it must be held just like the one before.
    ASSERT_TRUE(h.runUntil(
        [&] {
            auto* d = openDialog<game::RateDialog>();
            return d && d->raycastBlocker->activeSelf();
        },
        120));
    esc();
    EXPECT_NE(openDialog<game::RateDialog>(), nullptr);
    EXPECT_FALSE(chooserShown());
    ASSERT_NE(settled<game::RateDialog>(), nullptr);
    esc();
    ASSERT_TRUE(h.runUntil([&] { return openDialog<game::RateDialog>() == nullptr; }, 120));
    h.step(); // released at the end of its frame
    // This lookup includes inactive objects, so it proves that the dialog was released, where the
    // wait above only proves that it is no longer active.
    EXPECT_EQ(e.findObjectOfType<game::RateDialog>(true), nullptr);
    EXPECT_TRUE(mapShown());
    EXPECT_FALSE(chooserShown());
    // With no dialog left, the same key reaches the map again and goes back to the chooser.
    esc();
    EXPECT_TRUE(chooserShown());
}

TEST_F(BackKeyTest, OfTwoOpenDialogsEachPressClosesOne) {
    menu->RateBtnClicked();
    game::DialogsManager::shared()->ShowErrorDialog();
    ASSERT_NE(settled<game::RateDialog>(), nullptr);
    ASSERT_NE(settled<game::ErrorInfoDialog>(), nullptr);
    // Counts open dialogs instead of naming them, so the test does not fix which one closes first:
    // the count must go from 2 to 1 to 0.
    auto openCount = [&] {
        return int(openDialog<game::RateDialog>() != nullptr) +
               int(openDialog<game::ErrorInfoDialog>() != nullptr);
    };
    esc();
    // Long enough for one dialog to finish closing and for a second one, closed by the same press,
    // to be noticed.
    h.runFor(1.0f);
    EXPECT_EQ(openCount(), 1);
    esc();
    h.runFor(1.0f);
    EXPECT_EQ(openCount(), 0);
    EXPECT_TRUE(mapShown());
    EXPECT_FALSE(chooserShown());
}

} // namespace
