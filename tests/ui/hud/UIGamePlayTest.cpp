/*
 * Plays the bar of findable icons inside a running location and checks what a player would see:
 * the row and its scrolling, the stamp on a find, the closing show for the goal, icon selection
 * with its hint panel, the counters and the buttons. A test usually builds a location through play
 * or open, then moves it along with frame steps, found() calls or pointer input. Results are read
 * from the fixture's shared bar, hints and gm, so the order of taps and waits matters: a wait too
 * short or too long lands in another part of an animation.
 */
#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/input/PointerInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "support/LocationRunFixture.h"
#include "support/ScreenChecks.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/hud/UIIconLastItem.h"
#include "ui/hud/UIItemsRow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using game::PlayerPrefs;
using game::ResourceManager;
using game::UIItemIcon;

// The helpers address an icon by its position in bar->uiItems, which is also the order of the
// location's findables. The index is not checked, so it has to stay within the 32 slots that the
// row tests read.
class UIGamePlayTest : public test::LocationRunFixture {
protected:
    // A location of n findables with icon sprites, started, its opening line closed and the start
    // scroll over.
    Built play(int n) {
        auto b = open(n);
        // The start scroll begins when the opening line closes, so the wait must follow this call.
        // The extra 0.1 s leaves room for the scroll's last frame, and the bar then rests at 0.
        closeSpeech();
        h.runFor(game::UIGamePlay::STARTING_SCROLL_ITEM_DURATION + 0.1f);
        return b;
    }
    // Started, the opening line still showing.
    Built open(int n) {
        auto b = buildLocation(n);
        for (int i = 0; i < n; ++i) {
            // The index in the sprite name lets the row test tell which findable an icon shows.
            b.findables[static_cast<std::size_t>(i)]->uiIcon = "icon_" + std::to_string(i);
        }
        start(b);
        return b;
    }

    UIItemIcon& icon(int i) { return *bar->uiItems[static_cast<std::size_t>(i)].get(); }
    float barValue() const { return bar->bar->value(); }
    float containerY(int i) { return icon(i).container->anchoredPosition().y; }
    bool dark(int i) { return icon(i).darkOverlay->activeSelf(); }

    static glm::vec2 centreOf(plat::GameObject& go) {
        return plat::RectTransform::of(go).screenRect().center();
    }
    // A press and a release over a screen point, one frame each, through the pointer input.
    void tap(glm::vec2 screen) {
        auto& input = e.system<plat::PointerInput>();
        input.pointerPressed(screen);
        h.step();
        input.pointerReleased(screen);
        h.step();
    }
    void tapIcon(int i) { tap(centreOf(icon(i).gameObject())); }
    // The largest x scale an object reaches over the next seconds.
    float largestScaleFor(plat::GameObject& go, float seconds) {
        // Reading the scale after each frame can miss a peak that falls between two frames, so
        // callers compare with a margin. The call also moves the game on by the given seconds,
        // which later waits have to count in.
        float most = 0.0f;
        for (float t = 0.0f; t < seconds; t += test::Harness::kFrameTime) {
            h.step();
            most = std::max(most, go.transform().localScale().x);
        }
        return most;
    }
    bool insideViewport(int i) {
        const auto view = plat::RectTransform::of(*e.findObject("Scroll")).screenRect();
        const auto r = plat::RectTransform::of(icon(i).gameObject()).screenRect();
        // The vertical edges are left out; half a unit of slack absorbs rounding in the layout.
        return r.min.x >= view.min.x - 0.5f && r.max.x <= view.max.x + 0.5f;
    }
};

// The expected value is the icon's place between the first and the last, probe / (findables - 1):
// icon 3 of 7 gives 3 / 6 = 0.5. A single findable has no such fraction and expects 0.
struct RowCase {
    int findables;
    int probe;        // an icon to navigate to
    float probeValue; // its bar value
};

class UIGamePlayRowTest : public UIGamePlayTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(UIGamePlayRowTest, BindsOneIconPerFindableInOrderAndScrollsToEach) {
    const RowCase c = GetParam();
    auto b = play(c.findables);
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        if (i < c.findables) {
            EXPECT_TRUE(icon(i).gameObject().activeSelf());
            EXPECT_EQ(icon(i).findable(), b.findables[static_cast<std::size_t>(i)]);
            EXPECT_EQ(icon(i).getItemIndex(), i);
            EXPECT_FALSE(icon(i).IsLastElement());
            EXPECT_EQ(icon(i).itemImage->sprite(), "icon_" + std::to_string(i));
            EXPECT_EQ(icon(i).pinImage->sprite(), "pin_red");
            EXPECT_FALSE(icon(i).markImage->gameObject().activeSelf());
            // Left to right; hidden slots take no room.
            EXPECT_FLOAT_EQ(plat::RectTransform::of(icon(i).gameObject()).anchoredPosition().x,
                            10.0f + game::UIGamePlayBuilder::kIconSpacing * (static_cast<float>(i) + 0.5f));
        } else {
            EXPECT_FALSE(icon(i).gameObject().activeSelf());
        }
    }
    // The goal icon takes the index after the last findable, so 7 findables, numbered 0 to 6, put
    // it at 7.
    EXPECT_EQ(bar->lastItem->index, c.findables);
    EXPECT_EQ(bar->lastItem->getItemIndex(), c.findables);
    EXPECT_TRUE(bar->lastItem->IsLastElement());

    // The bar's value and the icon's place are read without a frame step in between, so
    // navigateToItem has to move both at once.
    bar->navigateToItem(c.probe);
    EXPECT_FLOAT_EQ(barValue(), c.probeValue);
    EXPECT_TRUE(insideViewport(c.probe));
    bar->navigateToItem(c.findables - 1);
    EXPECT_TRUE(insideViewport(c.findables - 1));
    bar->navigateToItem(0);
    EXPECT_FLOAT_EQ(barValue(), 0.0f);
    EXPECT_TRUE(insideViewport(0));
    EXPECT_FALSE(plat::Log::contains("turned away"));
}

INSTANTIATE_TEST_SUITE_P(Table, UIGamePlayRowTest,
                         ::testing::Values(RowCase{1, 0, 0.0f}, // a single icon stays at the start
                                           RowCase{7, 3, 0.5f}, RowCase{2, 1, 1.0f}, RowCase{32, 31, 1.0f},
                                           RowCase{32, 10, 10.0f / 31.0f}));

TEST_F(UIGamePlayTest, ThirtyTwoIconsScrollTheRowSoEachComesIntoView) {
    play(32);
    for (int i : {0, 5, 16, 27, 31}) {
        SCOPED_TRACE(i);
        bar->navigateToItem(i);
        EXPECT_TRUE(insideViewport(i));
    }
    bar->navigateToItem(0);
    EXPECT_FALSE(insideViewport(31)); // the row is wider than its view
}

TEST_F(UIGamePlayTest, DraggingTheRowMovesTheScrollBarAndSelectsNothing) {
    play(32);
    auto& input = e.system<plat::PointerInput>();
    // The drag starts on an icon, so a release mistaken for a click would select that icon and
    // open its hint.
    const glm::vec2 from = centreOf(icon(3).gameObject());
    input.pointerPressed(from);
    h.step();
    for (int k = 1; k <= 10; ++k) {
        input.pointerMoved(from - glm::vec2(60.0f * static_cast<float>(k), 0.0f));
        h.step();
    }
    input.pointerReleased(from - glm::vec2(600.0f, 0.0f));
    h.step();
    EXPECT_GT(barValue(), 0.1f);
    EXPECT_EQ(bar->selectedItem.get(), nullptr);
    EXPECT_FALSE((hints->currentPanel() != nullptr));
}

TEST_F(UIGamePlayTest, TheStartScrollJumpsToTheEndOnceAndEasesBackToTheFirstIcon) {
    std::vector<float> values;
    // Listening starts before the location is built, so a value raised too early, during the
    // start, would be caught as well.
    bar->bar->onValueChanged.add([&](float v) { values.push_back(v); });
    open(12);
    EXPECT_TRUE(values.empty()); // nothing before the opening line closes
    closeSpeech();
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.front(), 1.0f);
    h.runFor(0.25f);
    EXPECT_GT(barValue(), 0.0f);
    EXPECT_LT(barValue(), 1.0f);
    h.runFor(1.85f);
    EXPECT_FLOAT_EQ(barValue(), 0.0f);
    h.runFor(3.0f);
    // The count, taken after three more seconds, shows that 1 was reached by the one jump and that
    // the scroll did not start over.
    EXPECT_EQ(std::count(values.begin(), values.end(), 1.0f), 1);
    EXPECT_FLOAT_EQ(barValue(), 0.0f);
}

TEST_F(UIGamePlayTest, TheStartScrollOfASingleIconStaysAtTheStart) {
    std::vector<float> values;
    bar->bar->onValueChanged.add([&](float v) { values.push_back(v); });
    open(1);
    closeSpeech();
    h.runFor(2.2f);
    EXPECT_TRUE(values.empty());
    EXPECT_FLOAT_EQ(barValue(), 0.0f);
    EXPECT_FALSE(plat::Log::contains("turned away"));
}

TEST_F(UIGamePlayTest, AFindScrollsToItsIconAndTheHandStampsIt) {
    auto b = play(5);
    b.findables[4]->found();
    EXPECT_FLOAT_EQ(barValue(), 1.0f);
    EXPECT_TRUE(icon(4).hand->gameObject().activeSelf());
    EXPECT_EQ(icon(4).pinImage->sprite(), "pin_red"); // until the hand comes down
    h.runFor(game::UIGamePlayBuilder::kStampTime + 0.05f);
    EXPECT_EQ(icon(4).pinImage->sprite(), "pin_green");
    EXPECT_TRUE(icon(4).markImage->gameObject().activeSelf());
    EXPECT_EQ(icon(4).markImage->sprite(), "mark_active");
    EXPECT_TRUE(icon(4).hand->gameObject().activeSelf());
    // Together with the wait above this makes kHandClipDuration + 0.1 s, just past the end of the
    // hand's clip.
    h.runFor(game::UIGamePlayBuilder::kHandClipDuration - game::UIGamePlayBuilder::kStampTime + 0.05f);
    EXPECT_FALSE(icon(4).hand->gameObject().activeSelf());
    EXPECT_EQ(icon(3).pinImage->sprite(), "pin_red"); // only its own icon

    // Icon 2 of 5 sits at 2 / 4 = 0.5, so a find also scrolls the row back towards an earlier
    // icon.
    b.findables[2]->found();
    EXPECT_FLOAT_EQ(barValue(), 0.5f);
    h.runFor(1.0f);
    EXPECT_EQ(icon(2).pinImage->sprite(), "pin_green");
    EXPECT_FALSE(icon(2).hand->gameObject().activeSelf());
}

TEST_F(UIGamePlayTest, AnItemFoundInAnEarlierRunShowsPassiveAndIsStampedActiveWhenFoundAgain) {
    // The state is stored before play so that the start already sees it. With 1 stored, icon 0
    // comes up with the green pin and the passive mark.
    PlayerPrefs::SetInt("location_state_Backyard", 1);
    auto b = play(3);
    EXPECT_EQ(icon(0).pinImage->sprite(), "pin_green");
    EXPECT_TRUE(icon(0).markImage->gameObject().activeSelf());
    EXPECT_EQ(icon(0).markImage->sprite(), "mark_passive");
    b.findables[0]->found(); // not a first find
    EXPECT_TRUE(icon(0).hand->gameObject().activeSelf());
    // The pin was green from the start, so the mark is what tells that the stamp came down again.
    h.runFor(1.0f);
    EXPECT_EQ(icon(0).markImage->sprite(), "mark_active");
}

TEST_F(UIGamePlayTest, TheLastItemShowFliesTheIconsOutRaisesTheGoalAndCompletesOnce) {
    auto b = play(3);
    plat::GameObject& hand = bar->handCircling->gameObject();
    // Finding the last of them sets off the show by itself. The waits below add up from here: the
    // papers are still hidden at 1.0 s and playing at 1.75 s, and the goal has been activated by
    // 3.45 s.
    for (auto* f : b.findables) {
        f->found();
    }
    h.runFor(1.0f);
    EXPECT_FALSE(bar->papersSkAnim->gameObject().activeSelf());
    h.runFor(0.2f); // the hand swings from its start angle to its end angle
    const float z = hand.transform().eulerAngles().z;
    // The swing passes through zero, and an angle of -10 may be reported as 350, so the band from
    // -60 to 40 degrees is tested as two ranges.
    EXPECT_TRUE(z > 300.0f || z < 40.0f) << z;
    h.runFor(0.55f); // the papers play and the goal rises
    // The remainder drops whole turns, so 350 and -10 count as the same angle: their difference of
    // 360 gives 0.
    EXPECT_NEAR(std::remainder(hand.transform().eulerAngles().z - bar->handEndRotation, 360.0f), 0.0f, 0.01f);
    ASSERT_TRUE(bar->papersSkAnim->gameObject().activeSelf());
    EXPECT_EQ(bar->papersSkAnim->currentAnimationName(0), "animation");
    EXPECT_TRUE(bar->lastItem->gameObject().activeSelf());
    EXPECT_EQ(b.goal->activations, 0);
    h.runFor(1.3f);
    const float flown = 1.2f * bar->uiCameraSize.x;
    EXPECT_GT(flown, 10.0f); // past the interface camera's right edge
    // The unused slots fly out too, so all 32 containers are checked and not just the three in
    // use.
    for (int i = 0; i < 32; ++i) {
        EXPECT_NEAR(icon(i).container->transform().position().x, flown, 1e-3f) << i;
    }
    EXPECT_NEAR(bar->lastItem->tr->anchoredPosition().y, 0.7f * bar->bottomPanel->rect().size().y, 0.5f);
    h.runFor(0.4f);
    EXPECT_NEAR(bar->lastItem->hand->anchoredPosition().y, 0.0f, 0.5f); // the hand slid down
    EXPECT_EQ(b.goal->activations, 1);
    h.runFor(5.0f);
    EXPECT_EQ(b.goal->activations, 1);

    // The flown icons stay out until the bar is reset.
    EXPECT_NEAR(icon(0).container->transform().position().x, flown, 1e-3f);
    gm->backButtonClicked();
    EXPECT_EQ(icon(0).container->anchoredPosition(), glm::vec2(0.0f));
    EXPECT_FALSE(bar->papersSkAnim->gameObject().activeSelf());
}

TEST_F(UIGamePlayTest, TheLastItemShowCallsItsCompletionOnceAtItsEnd) {
    play(4);
    int calls = 0;
    // Called directly, the show needs no finds. Its completion falls between 3.25 s and 3.35 s
    // after the call.
    bar->showItemForLastElement([&] { ++calls; });
    h.runFor(3.25f);
    EXPECT_EQ(calls, 0);
    h.runFor(0.1f);
    EXPECT_EQ(calls, 1);
    h.runFor(4.0f);
    EXPECT_EQ(calls, 1);
    // An empty function must be accepted, and the unchanged count shows that the earlier
    // completion is not kept for the second show.
    bar->showItemForLastElement({}); // no completion given
    h.runFor(4.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(UIGamePlayTest, ATouchOnAnIconPopsItSelectsItAndOpensItsHint) {
    play(4);
    tapIcon(1);
    EXPECT_EQ(bar->selectedItem.get(), &icon(1));
    EXPECT_TRUE(icon(1).isPopped());
    EXPECT_TRUE((hints->currentPanel() != nullptr));
    EXPECT_EQ(hints->clickedItem(), &icon(1));
    EXPECT_FALSE(dark(1));
    EXPECT_TRUE(dark(0));
    EXPECT_TRUE(dark(3));

    tapIcon(1); // during the 0.2 s pop: ignored
    EXPECT_EQ(bar->selectedItem.get(), &icon(1));
    EXPECT_TRUE(icon(1).isPopped());
    // Past the 0.2 s pop the icon rests 13 above its origin and takes touches again.
    h.runFor(0.25f);
    EXPECT_NEAR(containerY(1), icon(1).originAnchoredY + 13.0f, 1e-3f);

    tapIcon(1); // the selected icon again: deselects and closes the panel
    EXPECT_EQ(bar->selectedItem.get(), nullptr);
    EXPECT_FALSE(icon(1).isPopped());
    EXPECT_FALSE((hints->currentPanel() != nullptr));
    EXPECT_FLOAT_EQ(containerY(1), 0.0f); // put back at once
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(dark(i)) << i;
    }
}

TEST_F(UIGamePlayTest, TouchingAnotherIconPopsTheOldOneDownAtOnceAndTheNewOneUp) {
    play(4);
    tapIcon(0);
    // Waiting out the first pop means the icon is fully raised when the other one is touched.
    h.runFor(0.25f);
    tapIcon(2);
    EXPECT_FALSE(icon(0).isPopped());
    EXPECT_FLOAT_EQ(containerY(0), 0.0f);
    EXPECT_TRUE(icon(2).isPopped());
    EXPECT_EQ(bar->selectedItem.get(), &icon(2));
    EXPECT_EQ(hints->clickedItem(), &icon(2));
    EXPECT_TRUE(dark(0));
    EXPECT_FALSE(dark(2));
    h.runFor(0.25f);
    EXPECT_NEAR(containerY(2), 13.0f, 1e-3f);

    // A closed panel unselects the icon.
    hints->CloseCurrentPanel();
    EXPECT_EQ(bar->selectedItem.get(), nullptr);
    EXPECT_FALSE(icon(2).isPopped());
    EXPECT_FLOAT_EQ(containerY(2), 0.0f);
    EXPECT_FALSE(dark(0));
}

TEST_F(UIGamePlayTest, WithTheGoalIconSelectedEveryFindableIconIsDark) {
    auto b = play(3);
    for (auto* f : b.findables) {
        f->found();
    }
    // Four seconds take the closing show past its end, with the goal icon up and ready to be
    // touched.
    h.runFor(4.0f);
    tap(centreOf(bar->lastItem->gameObject()));
    EXPECT_EQ(bar->selectedItem.get(), bar->lastItem.get());
    EXPECT_EQ(hints->clickedItem()->getItemIndex(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(dark(i)) << i;
    }
    tapIcon(1); // nothing to unselect on the goal icon
    EXPECT_EQ(bar->selectedItem.get(), &icon(1));
    EXPECT_FALSE(dark(1));
}

TEST_F(UIGamePlayTest, TheBackButtonClosesTheOpenPanelAndLeavesTheLocation) {
    auto b = play(3);
    // The handle is taken while the location exists and reads false once its object is gone, which
    // a plain pointer could not tell.
    plat::Handle<plat::GameObject> root(b.location->gameObject());
    tapIcon(0);
    ASSERT_TRUE((hints->currentPanel() != nullptr));
    tap(centreOf(*e.findObject("BackButton")));
    EXPECT_FALSE((hints->currentPanel() != nullptr));
    EXPECT_EQ(bar->selectedItem.get(), nullptr);
    EXPECT_FALSE(root);
    EXPECT_TRUE(maps->gameObject().activeSelf());
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_EQ(hints->location.get(), nullptr);
    // Leaving unbinds the icons and drops their listeners, so nothing here still points at the
    // location that was left.
    EXPECT_EQ(icon(0).findable(), nullptr);
    EXPECT_TRUE(icon(0).onIconSelected.empty());
    EXPECT_TRUE(bar->lastItem->onIconSelected.empty());
}

TEST_F(UIGamePlayTest, TheCountersFollowTheCountEventsAndASpentSkipPunchesTheSkipIcon) {
    auto b = play(3); // the bar is up only during a run
    h.step();
    EXPECT_EQ(bar->hintsCountText->text(), "3");
    EXPECT_EQ(bar->skipCountText->text(), "2");
    auto& rm = ResourceManager::shared();
    // The text is checked with no frame in between, so the count event has to update it during the
    // call.
    rm.AddHint(2);
    EXPECT_EQ(bar->hintsCountText->text(), "5");
    plat::GameObject& skipIcon = bar->skipMarketIcon->gameObject();
    rm.UseSkip();
    EXPECT_EQ(bar->skipCountText->text(), "1");
    EXPECT_NEAR(largestScaleFor(skipIcon, 0.3f), 1.3f, 0.1f);
    // With the 0.3 s spent sampling, 1.6 s have passed since the skip was used, and the icon must
    // be back at its plain size.
    h.runFor(1.3f);
    EXPECT_FLOAT_EQ(skipIcon.transform().localScale().x, 1.0f);
    rm.UseSkip();
    rm.UseSkip(); // at 0: no change, still punched
    EXPECT_EQ(bar->skipCountText->text(), "0");
    EXPECT_GT(largestScaleFor(skipIcon, 0.3f), 1.2f);

    bar->AddHintsCount(5, 2); // the collect effect counting up
    EXPECT_EQ(bar->hintsCountText->text(), "7");
}

TEST_F(UIGamePlayTest, TheButtonsAreSwitchedTogether) {
    bar->EnableUIButtons(false);
    EXPECT_FALSE(bar->marketButton->interactable());
    EXPECT_FALSE(bar->skipMarketButton->interactable());
    EXPECT_FALSE(bar->settingsButton->interactable());
    bar->EnableUIButtons(true);
    EXPECT_TRUE(bar->settingsButton->interactable());
}

} // namespace

namespace {

TEST_F(UIGamePlayTest, TheSettingsButtonOpensTheSettingsAndHoldsTheBarButtonsUntilItCloses) {
    play(3);
    tap(centreOf(bar->settingsButton->gameObject()));
    game::SettingsDialog* settings = nullptr;
    ASSERT_TRUE(h.runUntil(
        [&] {
            // The dialog is looked up afresh on each try because it may not exist yet, and the
            // wait goes on until it has settled.
            settings = e.findObjectOfType<game::SettingsDialog>();
            return settings && settings->isSettled();
        },
        300));
    EXPECT_FALSE(bar->settingsButton->interactable());
    EXPECT_FALSE(bar->marketButton->interactable());
    test::ScreenCheckOptions only;
    only.scope = {&settings->gameObject()};
    EXPECT_SCREEN_OK(h, only);
    settings->hide();
    // The buttons may come back some time after hide() is called, so the test waits for them
    // instead of reading them at once.
    ASSERT_TRUE(h.runUntil([&] { return bar->settingsButton->interactable(); }, 120));
    EXPECT_TRUE(bar->marketButton->interactable());
}

} // namespace
