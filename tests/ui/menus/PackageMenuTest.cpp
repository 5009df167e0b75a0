/*
 * Boots the main scene to the chooser of parts and checks that saved progress and preferences
 * decide which cards and buttons it offers, and that taps lead to the right map, dialog or
 * console. Each test writes the saved state it needs and then calls boot; a test that changes
 * progress later calls Show again to have it read. Clicks and drags go through the pointer input,
 * so a covered or disabled button shows up as a failure. Two further tests build the seasonal map
 * button by hand, without the scene.
 */
#include "ui/menus/PackageMenu.h"

#include "app/GameInitialization.h"
#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "platform/assets/AssetStore.h"
#include "platform/input/PointerInput.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/XmasEventTimeManager.h"
#include "support/ContentDriver.h"
#include "support/MainSceneBoot.h"
#include "support/ScreenChecks.h"
#include "ui/dialogs/DialogOnWire.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/map/Map.h"
#include "ui/map/MapMenu.h"
#include "ui/market/Market.h"
#include "ui/menus/DotCarouselPackMenu.h"
#include "ui/menus/DotCarouselProgressPacksMenu.h"
#include "ui/menus/PackageCarouselView.h"
#include "ui/menus/PlayroomButton.h"
#include "ui/menus/XmasMapButton.h"
#include "ui/tutorial/TutorialManager.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using game::DataManager;
using game::LocName;
using game::PackageCell;
using game::PlayerPrefs;

// Includes last itself. It counts enum values up from 0, so it relies on the locations being
// numbered without gaps and in the order in which they are played.
void completeUpTo(LocName last) {
    for (int i = 0; i <= static_cast<int>(last); ++i) {
        DataManager::SaveLocationCompleted(static_cast<LocName>(i), true);
    }
}

class PackageMenuTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
    game::PackageMenu* packs = nullptr;

    // Not part of SetUp, so a test can save progress, set preferences or script a failure first.
    // Its assertion leaves only this function; a test that goes on afterwards would use a null
    // packs.
    void boot() {
        packs = test::bootMainSceneToChooser(h);
        ASSERT_NE(packs, nullptr);
    }
    // Parts count from 0 here, so cell(0) is the card of part 1.
    PackageCell* cell(int part) { return test::chooserCell(*packs, part); }
    // Scrolls the carousel so the part's card is the one in the middle.
    PackageCell* centre(int part) {
        // The scroll position counts items, so the part's index is also its position. The card is
        // looked up after the step, once the carousel has followed the scroll.
        packs->carouselView->Scroller()->setPosition(static_cast<float>(part));
        h.step();
        return cell(part);
    }
    // False both for an object that does not exist and for one that is hidden, so it can be polled
    // while a dialog is still loading.
    bool active(const char* name) {
        plat::GameObject* go = e.findObject(name);
        return go && go->activeInHierarchy();
    }
    // Brings the card to the middle first, so that the click lands on it wherever the carousel
    // stood before.
    void clickCell(int part) {
        PackageCell* c = centre(part);
        ASSERT_NE(c, nullptr);
        test::ContentDriver(h).click(c->gameObject());
        h.step(2);
    }
};

TEST_F(PackageMenuTest, AReturningPlayerSeesThePartsAndTheFirstOneOpensTheDefaultMap) {
    boot();
    EXPECT_SCREEN_OK(h);
    PackageCell* part1 = cell(0);
    ASSERT_NE(part1, nullptr);
    EXPECT_TRUE(part1->playIcon->activeSelf());
    EXPECT_TRUE(part1->button->interactable());
    EXPECT_EQ(part1->icon->picture(), packs->part1PackData.iconOpened);
    // Only part 1's progress: every other entry is closed and takes no click.
    for (int part = 1; part < 4; ++part) {
        // Each card is brought to the middle before it is read; the part number in the messages
        // tells which one failed.
        PackageCell* c = centre(part);
        ASSERT_NE(c, nullptr) << part;
        EXPECT_EQ(c->icon->picture(), "\U0001F512") << part;
        EXPECT_FALSE(c->playIcon->activeSelf()) << part;
        EXPECT_FALSE(c->button->interactable()) << part;
        EXPECT_FALSE(c->nameTitle->enabled()) << part;
    }
    EXPECT_SCREEN_OK(h);
    clickCell(0);
    EXPECT_FALSE(packs->gameObject().activeSelf());
    auto* gm = game::GameManager::shared();
    // The map is null until it opens and takes input only some time later, so both are awaited
    // before its type is read.
    ASSERT_TRUE(h.runUntil(
        [&] { return gm->mapMenu->currentOpenedMap && gm->mapMenu->currentOpenedMap->isInteractionEnabled; },
        600));
    EXPECT_EQ(gm->mapMenu->currentOpenedMap->mapType(), game::MapType::MapDefault);
}

TEST_F(PackageMenuTest, EntriesFollowTheProgressEachTimeTheChooserIsShown) {
    boot();
    completeUpTo(LocName::Garage); // part 2's ready location
    // Progress was saved while the chooser was on screen; hiding and showing it again makes the
    // entries read it.
    packs->hide();
    packs->Show();
    PackageCell* part2 = centre(1);
    ASSERT_NE(part2, nullptr);
    EXPECT_TRUE(part2->playIcon->activeSelf());
    EXPECT_TRUE(part2->button->interactable());
    EXPECT_FALSE(centre(2)->button->interactable());

    // Part 3's last location done: the next part is available and shows the follow dialog, no map.
    completeUpTo(LocName::Reunion);
    // Called without hide this time, so Show must also refresh a chooser that is already visible.
    packs->Show();
    clickCell(3);
    ASSERT_TRUE(h.runUntil([&] { return active("FacebookFollowDialoge"); }, 120));
    EXPECT_TRUE(packs->gameObject().activeSelf());
    // Together with the chooser still being active, this proves that the last card opened the
    // dialog in place of a map.
    EXPECT_FALSE(game::GameManager::shared()->mapMenu->gameObject().activeSelf());
}

TEST_F(PackageMenuTest, DraggingTheCarouselLeftBringsTheNextPart) {
    boot();
    auto* dots = dynamic_cast<game::DotCarouselProgressPacksMenu*>(packs->carouselView->_progressView.get());
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->count(), 4);
    EXPECT_EQ(dots->activeIndex(), 0);
    auto& input = e.system<plat::PointerInput>();
    const glm::vec2 from = plat::RectTransform::of(cell(0)->gameObject()).screenRect().center();
    input.pointerPressed(from);
    h.step();
    // Ten moves of 22 px, a frame each, add up to 220 px. The release comes at the same point as
    // the last move, so it adds no movement of its own.
    for (int i = 1; i <= 10; ++i) {
        input.pointerMoved(from - glm::vec2(22.0f * static_cast<float>(i), 0.0f));
        h.step();
    }
    input.pointerReleased(from - glm::vec2(220.0f, 0.0f));
    h.step();
    h.runFor(0.5f);
    // The position must land on exactly 1: the release snaps to a whole card and does not stop
    // where the drag ended.
    EXPECT_FLOAT_EQ(packs->carouselView->Scroller()->position(), 1.0f);
    EXPECT_EQ(dots->activeIndex(), 1);
    EXPECT_FLOAT_EQ(dots->dot(1)->transform().localScale().x, 1.2f);
    // Shown again, the dots are not built twice.
    packs->Show();
    EXPECT_EQ(dots->count(), 4);
    EXPECT_SCREEN_OK(h);
}

TEST_F(PackageMenuTest, ACodeItemHuntKeepsTheChooserEvenWithoutTheTutorialFlag) {
    // Without this flag a boot would go on to load the tutorial location; the code item flag has
    // to win over it.
    PlayerPrefs::SetInt(game::TutorialManager::IS_TUT_SHOWN_KEY, 0);
    DataManager::SaveCodeItemInProgressFlag(true);
    boot();
    EXPECT_TRUE(packs->gameObject().activeSelf());
    // The chooser also appears after a failed tutorial load, so its presence alone proves little.
    // The absent log line shows that no such load had failed.
    EXPECT_FALSE(plat::Log::contains("the tutorial location did not load"));
}

TEST_F(PackageMenuTest, AFailedFirstRunLoadShowsTheErrorDialogAndTheChooser) {
    PlayerPrefs::SetInt(game::GameInitialization::IS_CUT_SCENE_SHOW, 1);
    PlayerPrefs::SetInt(game::TutorialManager::IS_TUT_SHOWN_KEY, 0);
    // Scripted before the boot, because the load that has to fail happens during it.
    e.system<plat::AssetStore>().scriptFailure(game::PackageMenu::TUTORIAL_LOCATION_KEY, "no police today");
    boot();
    ASSERT_TRUE(h.runUntil([&] { return active("ErrorInfoDialog"); }, 300));
    EXPECT_TRUE(packs->gameObject().activeSelf());
    auto* gm = game::GameManager::shared();
    EXPECT_EQ(gm->game(), nullptr); // no run with an empty location
}

TEST_F(PackageMenuTest, ThePromotionHidesTheSeasonalButtonAndTheBadgeWaitsForThePlayRoom) {
    completeUpTo(LocName::Reunion); // the next part's ready location, and every unlock location
    PlayerPrefs::SetInt(game::PackageMenu::IS_INITIAL_PROMO_DIALOG_SHOWN, 1);
    // Marks one unlocked game as already seen, so that the badge shown below must come from
    // another one.
    PlayerPrefs::SetInt(game::PlayroomButton::badgeKey(LocName::BedRoom), 1);
    boot();
    EXPECT_TRUE(packs->lirriPromoButton->activeSelf());
    EXPECT_FALSE(packs->xmasButton->activeSelf());
    EXPECT_TRUE(packs->playroomButton->gameObject().activeSelf());
    auto* badge = packs->playroomButton->gameObject().getComponent<game::PlayroomButton>();
    EXPECT_TRUE(badge->_newGameUnlockedImage->gameObject().activeSelf()); // FestCity's game is new
    EXPECT_SCREEN_OK(h);
    test::ContentDriver(h).click(packs->playroomButton->gameObject());
    // Opening the play room marks every unlock location as seen at once, and only then may the
    // badge go.
    for (LocName loc : game::PlayroomButton::UNLOCK_LOCATIONS) {
        EXPECT_EQ(PlayerPrefs::GetInt(game::PlayroomButton::badgeKey(loc)), 1) << game::toString(loc);
    }
    EXPECT_FALSE(badge->_newGameUnlockedImage->gameObject().activeSelf());
}

// The market and settings buttons open their dialogs over the chooser; the chooser's two buttons
// wait until the dialog has closed.
TEST_F(PackageMenuTest, TheMarketAndSettingsButtonsOpenTheirDialogsAndWaitForTheirClose) {
    boot();
    // The dialog is a function and not a pointer, since it does not exist when the table is built.
    // Calling it again tells when it has opened and when it has closed.
    struct Case {
        plat::Button* button;
        std::function<plat::GameObject*()> dialog;
    };
    auto objectOf = [](auto* c) { return c ? &c->gameObject() : nullptr; };
    const Case cases[] = {
        {packs->marketButton.get(), [&] { return objectOf(e.findObjectOfType<game::Market>()); }},
        {packs->settingsButton.get(), [&] { return objectOf(e.findObjectOfType<game::SettingsDialog>()); }},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.button, nullptr);
        ASSERT_TRUE(c.button->gameObject().activeInHierarchy());
        test::ContentDriver(h).click(c.button->gameObject());
        ASSERT_TRUE(h.runUntil([&] { return c.dialog() != nullptr; }, 120)) << c.button->gameObject().name();
        ASSERT_TRUE(h.runUntil([&] { return e.findObjectOfType<game::DialogOnWire>()->isSettled(); }, 300));
        // Limits the screen check to the dialog, so the chooser behind it is not judged while it
        // is covered.
        test::ScreenCheckOptions onTheDialog;
        onTheDialog.scope = {c.dialog()};
        EXPECT_SCREEN_OK(h, onTheDialog);
        EXPECT_FALSE(packs->marketButton->interactable());
        EXPECT_FALSE(packs->settingsButton->interactable());
        plat::GameObject* close = nullptr;
        for (plat::Transform* t : c.dialog()->transform().descendants()) {
            // Runs through all descendants without stopping, so the last object of that name is
            // the one clicked.
            close = t->gameObject().name() == "CloseButton" ? &t->gameObject() : close;
        }
        ASSERT_NE(close, nullptr);
        test::ContentDriver(h).click(*close);
        ASSERT_TRUE(h.runUntil([&] { return c.dialog() == nullptr; }, 300)) << c.button->gameObject().name();
        // The buttons are given two frames after the dialog has gone to take clicks again.
        h.step(2);
        EXPECT_TRUE(packs->marketButton->interactable());
        EXPECT_TRUE(packs->settingsButton->interactable());
    }
}

TEST_F(PackageMenuTest, EverySeventhTapOnTheStarShowsTheConsoleAndTheCountRestartsWithTheChooser) {
    boot();
    // An empty object takes the place of the console and starts inactive, so the test sees just
    // the switching.
    auto& console = e.createObject("Console");
    console.setActive(false);
    packs->debugConsole = &console;
    test::ContentDriver play(h);
    plat::GameObject* star = e.findObject("ConsoleStar");
    ASSERT_NE(star, nullptr);
    for (int tap = 1; tap <= 8; ++tap) {
        play.click(*star);
        h.runFor(0.1f);
        // True after the seventh tap alone: the first six leave it off, and the eighth finds it
        // off again.
        EXPECT_EQ(console.activeSelf(), tap == 7) << tap;
    }
    packs->hide();
    packs->Show();
    // Taps from an earlier visit must not count towards the next seven.
    EXPECT_EQ(packs->debugClickCounter, 0);
}

} // namespace

namespace {

TEST(XmasMapButtonTest, EachTickShowsTheTimeLeftAndTurnsTheHandBackThirtyDegrees) {
    test::GameHarness h;
    plat::Engine& e = h.engine();
    auto& go = e.createObject("XmasMapButton");
    auto& button = go.addComponent<game::XmasMapButton>();
    auto& textGo = e.createObject("Timer", &go);
    button.timerText = &textGo.addComponent<plat::Text>();
    button.arrow = &e.createObject("Arrow", &go);
    button.OnTimerTick("2d 03:00:00");
    EXPECT_EQ(button.timerText->text(), "2d 03:00:00");
    // Leaves time for the turn to finish before the next tick, so the second turn starts from a
    // settled angle.
    h.runFor(0.35f);
    button.OnTimerTick("2d 02:59:59");
    h.runFor(0.35f);
    EXPECT_EQ(button.timerText->text(), "2d 02:59:59");
    // Two ticks turn the hand by -60 degrees in all, and the angle is read in the range from 0 to
    // 360, hence 300.
    EXPECT_NEAR(button.arrow->transform().localEulerAngles().z, 300.0f, 0.5f); // -60 degrees
}

TEST(XmasMapButtonTest, FollowsTheSeasonalCountdownOnceStarted) {
    test::GameHarness h;
    plat::Engine& e = h.engine();
    auto& countdown = e.createObject("XmasEventTimeManager").addComponent<game::XmasEventTimeManager>();
    auto& go = e.createObject("XmasMapButton");
    auto& button = go.addComponent<game::XmasMapButton>();
    // No arrow is set in this test, so a tick must also work with the text alone.
    button.timerText = &e.createObject("Timer", &go).addComponent<plat::Text>();
    // The button starts following the countdown during this frame; a tick sent earlier would not
    // reach it.
    h.step();
    countdown.OnTimerTick("0d 00:00:05");
    EXPECT_EQ(button.timerText->text(), "0d 00:00:05");
    e.destroy(go);
    // Destruction takes effect at the end of the frame, so the step is needed before the next
    // tick.
    h.step();
    // There is no value to compare: the call just has to return without reaching into the
    // destroyed button, so the button must have stopped listening.
    countdown.OnTimerTick("0d 00:00:04"); // a destroyed button is not called
}

} // namespace
