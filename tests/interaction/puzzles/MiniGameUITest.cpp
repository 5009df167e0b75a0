#include "interaction/puzzles/MiniGameUI.h"

#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "platform/input/PointerInput.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/ui/TextMesh.h"
#include "services/RewardedOffer.h"
#include "support/AdsOnline.h"
#include "support/ContentDriver.h"
#include "support/LocationRunFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::MiniGameUI;
using game::PlayerPrefs;
using game::ResourceManager;

// A hosted puzzle as a controller wires it: it records each call and the counts at that moment.
struct Puzzle {
    int hints = 0;
    int skips = 0;
    int restarts = 0;
    int skipEvents = 0;
    // -1 means no skip has arrived yet, which keeps it apart from a skip handled with 0 owned.
    int skipsOwnedAtSkip = -1;
    bool hintOnScreen = false;
    bool solved = false;

    // The handlers capture this puzzle by address, so it must stay in place for as long as the
    // strip can call them.
    void attach(MiniGameUI& ui) {
        ui.onHintClicked += [this] {
            ++hints;
            hintOnScreen = true;
        };
        ui.onSkipClicked += [this] {
            ++skips;
            // Read inside the handler on purpose: it shows whether the skip is charged before or
            // after the puzzle acts.
            skipsOwnedAtSkip = ResourceManager::shared().SkipsCount();
            solved = true;
        };
        ui.onRestartClicked += [this] { ++restarts; };
        // The strip asks this before it charges. While it answers true, a press reaches the puzzle
        // again at no cost.
        ui.IsHintUsed += [this] { return hintOnScreen; };
        ui.onSkipClickedEvent.addListener([this] { ++skipEvents; });
    }
};

class MiniGameUITest : public test::LocationRunFixture {
protected:
    // SetUp reads this, so a derived fixture has to change it before calling the base SetUp.
    bool adsLoad = true;
    MiniGameUI* ui = nullptr;
    Puzzle puzzle;

    // The ad script goes in before the location is built, so no ad can load under the default
    // script first. The strip comes last, once the speech is closed and the items have scrolled
    // in.
    void SetUp() override {
        test::adsOnline(e, true);
        if (!adsLoad) {
            plat::AdsService::Script none;
            none.loads = false;
            e.system<plat::AdsService>().setScript(plat::AdsService::Kind::Rewarded, none);
        }
        LocationRunFixture::SetUp();
        auto b = buildLocation(3);
        start(b);
        closeSpeech();
        h.runFor(game::UIGamePlay::STARTING_SCROLL_ITEM_DURATION + 0.1f);
        // "wires" is the name that later appears inside the events, as in
        // mini_game_wires_HintUsed.
        ui = &game::MiniGameUIBuilder::build(e, b.location->gameObject(), "wires", game::LocName::Backyard);
        puzzle.attach(*ui);
        h.step();
        if (adsLoad) {
            ASSERT_TRUE(h.runUntil([] { return game::RewardedOffer::isRewardedVideoReady(); }, 600));
        }
    }
    // Saves the counts as well as setting them, so that PlayerPrefs and memory agree before a
    // press, then has the strip redraw its hint sign.
    void setCounts(int hints, int skips) {
        ResourceManager& rm = ResourceManager::shared();
        rm.setHintsCount(hints);
        rm.SaveHints();
        rm.setSkipsCount(skips);
        rm.SaveSkips();
        ui->UpdateHintState();
    }
    void press(const std::string& name) {
        plat::GameObject* go = e.findObject(name);
        // A missing button ends this helper but not the test, and the message names the button.
        ASSERT_NE(go, nullptr) << name;
        test::ContentDriver(h).tap(name);
        h.runFor(0.1f); // the stand-in's ad answers and closes on later frames
    }
    // Keeps the strip's own events in the order they were sent and drops the rest, such as those
    // the location may send. Nothing is reset between presses, so the list grows over a whole
    // test.
    std::vector<std::string> events() const {
        std::vector<std::string> names;
        for (const auto& ev : e.system<plat::AnalyticsService>().events()) {
            if (ev.name.rfind("mini_game_", 0) == 0 || ev.name == "skip_get") {
                names.push_back(ev.name);
            }
        }
        return names;
    }
    // A missing component counts as hidden, and so does one whose parent is inactive.
    bool visible(plat::Component* c) const { return c && c->gameObject().activeInHierarchy(); }
    float signAlpha() const { return ui->adSignHint->color().a; }
    plat::GameObject& offer() const { return *ui->skipOfferPanel; }
};

class MiniGameUINoAdTest : public MiniGameUITest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which chooses the ad script from it.
        adsLoad = false;
        MiniGameUITest::SetUp();
    }
};

// One press of the hint button: the state before it, then the count, handler calls and events
// expected after it.
struct HintCase {
    const char* name;
    int hints;
    bool hintOnScreen;
    int hintsAfter;
    int puzzleCalls;
    std::vector<std::string> events;
    bool puzzleHasAHint = true; // false: the puzzle adds no hint handler
};

class MiniGameUIHintTest : public MiniGameUITest, public ::testing::WithParamInterface<HintCase> {};

// What a press of the hint button costs and gives, with a rewarded ad loaded.
TEST_P(MiniGameUIHintTest, SpendsAHintOrOffersAnAdForOne) {
    const HintCase& c = GetParam();
    setCounts(c.hints, 2);
    puzzle.hintOnScreen = c.hintOnScreen;
    if (!c.puzzleHasAHint) {
        // With its handler list empty, the puzzle has nothing to answer a hint press with.
        ui->onHintClicked.clear();
    }
    // The ad sign and the count label take turns: the sign shows at zero hints, the label
    // otherwise. The same rule is checked again after the press.
    EXPECT_EQ(visible(ui->adSignHint.get()), c.hints == 0);
    EXPECT_EQ(visible(ui->hintCountTxt.get()), c.hints != 0);
    press("MiniGameHintButton");
    EXPECT_EQ(ResourceManager::shared().HintsCount(), c.hintsAfter);
    // The saved count must follow the one in memory, whether a hint was spent or gained.
    EXPECT_EQ(PlayerPrefs::GetInt(ResourceManager::HINTS_COUNT_KEY), c.hintsAfter);
    EXPECT_EQ(puzzle.hints, c.puzzleCalls);
    EXPECT_EQ(events(), c.events);
    EXPECT_EQ(visible(ui->adSignHint.get()), c.hintsAfter == 0);
    EXPECT_EQ(visible(ui->hintCountTxt.get()), c.hintsAfter != 0);
    // The label reads "1" in each case, even with two hints owned or when it is hidden, so it does
    // not show the number owned.
    EXPECT_EQ(ui->hintCountTxt->text(), "1");
    test::ScreenCheckOptions strip;
    strip.scope = {&ui->gameObject()};
    EXPECT_SCREEN_OK(h, strip);
}

// LastOne goes from 1 to 0 and swaps the label for the ad sign. NoneLeftButOnScreen still calls
// the puzzle once, with no ad and no event, because a hint already on screen is free. The trailing
// false in the last two sets puzzleHasAHint. The generator turns each case's name into the test's
// name.
INSTANTIATE_TEST_SUITE_P(
    Counts, MiniGameUIHintTest,
    ::testing::Values(HintCase{"Owned", 2, false, 1, 1, {"mini_game_wires_HintUsed"}},
                      HintCase{"LastOne", 1, false, 0, 1, {"mini_game_wires_HintUsed"}},
                      HintCase{"AlreadyOnScreen", 1, true, 1, 1, {}},
                      // The ad only adds the hint: the puzzle shows it on the next press.
                      HintCase{"NoneLeftTheAdGivesOne", 0, false, 1, 0, {"mini_game_wires_HintRewardedUsed"}},
                      HintCase{"NoneLeftButOnScreen", 0, true, 0, 1, {}},
                      // A puzzle with no hint to show is neither charged nor offered an ad.
                      HintCase{"NoHintToShow", 2, false, 2, 0, {}, false},
                      HintCase{"NoHintToShowNoneLeft", 0, false, 0, 0, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiniGameUITest, ASkipRunsThePuzzlesHandlersBeforeTheCountDrops) {
    setCounts(3, 2);
    press("MiniGameSkipButton");
    EXPECT_EQ(puzzle.skips, 1);
    EXPECT_EQ(puzzle.skipEvents, 1);
    // The handler still saw 2 owned; the count falls to 1 after it has run.
    EXPECT_EQ(puzzle.skipsOwnedAtSkip, 2);
    EXPECT_TRUE(puzzle.solved);
    EXPECT_EQ(ResourceManager::shared().SkipsCount(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ResourceManager::SKIPS_COUNT_KEY), 1);
    EXPECT_EQ(ResourceManager::shared().HintsCount(), 3);
    EXPECT_EQ(events(), std::vector<std::string>{"mini_game_wires_SkipUsed"});
    // With a skip in hand the offer panel is not needed and stays closed.
    EXPECT_FALSE(offer().activeSelf());
}

TEST_F(MiniGameUITest, WithNoSkipsTheOfferRisesAndItsAdGivesOneSkipToSpendNext) {
    setCounts(3, 0);
    press("MiniGameSkipButton");
    // The press that opens the offer must not skip the puzzle.
    EXPECT_EQ(puzzle.skips, 0);
    EXPECT_TRUE(offer().activeSelf());
    EXPECT_TRUE(ui->rewardedBtn->col()->enabled());
    EXPECT_EQ(ui->valueRewarded->text(), "x1");
    // Runs slightly past the rise, so the panel has reached its end position when its height is
    // compared.
    h.runFor(MiniGameUI::SHOW_OFFER_DUR + 0.05f);
    EXPECT_FLOAT_EQ(offer().transform().localPosition().y,
                    ui->topSkipPanelPos->transform().localPosition().y);
    test::ScreenCheckOptions strip;
    strip.scope = {&ui->gameObject()};
    EXPECT_SCREEN_OK(h, strip);

    press("MiniGameRewardedSkipButton");
    EXPECT_EQ(ResourceManager::shared().SkipsCount(), 1);
    // The ad adds a skip but does not use it; the puzzle hears nothing until the skip button is
    // pressed again.
    EXPECT_EQ(puzzle.skips, 0);
    h.runFor(MiniGameUI::HIDE_OFFER_DUR + 0.05f);
    EXPECT_FALSE(offer().activeSelf());
    const auto& all = e.system<plat::AnalyticsService>().events();
    // back() on an empty list is undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().name, "skip_get");
    using P = plat::AnalyticsService::Parameter;
    EXPECT_EQ(all.back().parameters, (std::vector<P>{{"location", std::string("Backyard")},
                                                     {"gameName", std::string("wires")},
                                                     {"action", std::string("rewarded")}}));

    press("MiniGameSkipButton");
    EXPECT_EQ(puzzle.skips, 1);
    // The single skip earned is still owned while the handler runs, then drops to 0.
    EXPECT_EQ(puzzle.skipsOwnedAtSkip, 1);
    EXPECT_EQ(ResourceManager::shared().SkipsCount(), 0);
}

TEST_F(MiniGameUITest, ASecondSkipPressClosesTheOfferAtOnce) {
    setCounts(3, 0);
    press("MiniGameSkipButton");
    h.runFor(MiniGameUI::SHOW_OFFER_DUR + 0.05f);
    press("MiniGameSkipButton");
    // Checked straight after the press, with no wait for HIDE_OFFER_DUR as there is after a
    // watched ad.
    EXPECT_FALSE(offer().activeSelf());
    EXPECT_EQ(puzzle.skips, 0);
    EXPECT_EQ(ResourceManager::shared().SkipsCount(), 0);
}

TEST_F(MiniGameUITest, RestartIsFreeAndAnUnnamedPuzzleReportsAsUnknown) {
    setCounts(1, 1);
    press("MiniGameRestartButton");
    EXPECT_EQ(puzzle.restarts, 1);
    EXPECT_EQ(ResourceManager::shared().HintsCount(), 1);
    EXPECT_EQ(ResourceManager::shared().SkipsCount(), 1);
    // Added by hand without the builder, so it never receives a puzzle name and its event falls
    // back to "unknown". Its restart is called directly because it has no button to press.
    auto& bare = e.createObject("BareStrip", &ui->gameObject()).addComponent<MiniGameUI>();
    bare.restartClicked();
    EXPECT_EQ(events(),
              (std::vector<std::string>{"mini_game_wires_RestartUsed", "mini_game_unknown_RestartUsed"}));
}

TEST_F(MiniGameUINoAdTest, WithNoAdLoadedTheOffersGiveNothingAndTheSignsFade) {
    setCounts(0, 0);
    // Asked for explicitly, since the signs' alpha does not follow the ad's state by itself.
    ui->UpdateRewardedReadyState();
    EXPECT_FLOAT_EQ(signAlpha(), 0.6f);
    EXPECT_TRUE(visible(ui->adSignHint.get()));
    press("MiniGameHintButton");
    EXPECT_EQ(ResourceManager::shared().HintsCount(), 0);
    EXPECT_EQ(puzzle.hints, 0);
    press("MiniGameSkipButton");
    EXPECT_TRUE(offer().activeSelf());
    EXPECT_FALSE(ui->rewardedBtn->col()->enabled());
    // Called directly because the button's collider is off and a tap could not reach it. Even so
    // nothing is given and the offer stays open.
    ui->RewardedForSkipClicked();
    h.runFor(1.0f);
    EXPECT_EQ(ResourceManager::shared().SkipsCount(), 0);
    EXPECT_TRUE(offer().activeSelf());
    EXPECT_TRUE(events().empty());

    // An ad loads meanwhile: the rewarded button wakes up; the signs' alpha waits for a press.
    plat::AdsService::Script loads;
    e.system<plat::AdsService>().setScript(plat::AdsService::Kind::Rewarded, loads);
    // The new script affects loads that start after it, so a fresh load is requested.
    game::RewardedOffer::adsManager()->ReloadRewarded();
    ASSERT_TRUE(h.runUntil([] { return game::RewardedOffer::isRewardedVideoReady(); }, 120));
    // Nothing was pressed or refreshed since the ad became ready: the button follows it unaided.
    EXPECT_TRUE(ui->rewardedBtn->col()->enabled());
    EXPECT_FLOAT_EQ(signAlpha(), 0.6f);
    // With one hint owned, the press spends it and reaches the puzzle instead of offering an ad.
    setCounts(1, 0);
    press("MiniGameHintButton");
    EXPECT_EQ(puzzle.hints, 1);
    EXPECT_FLOAT_EQ(signAlpha(), 1.0f);
}

} // namespace
