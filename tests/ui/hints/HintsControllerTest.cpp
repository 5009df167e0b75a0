/*
 * Drives the hint panels through real pointer input and checks which panel opens, when a hint is
 * charged, what is stored and which analytics events go out. Touching an item's icon opens the
 * text panel if its hint was already spent, the use-hint button if one is available, or the market
 * if none is left. The bar, the panels, the ResourceManager singleton and the stored preferences
 * share this state, so tests set the count before touching an icon. Slides take time, and most
 * checks therefore wait kSlides after a touch.
 */
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "core/util/Utils.h"
#include "platform/input/PointerInput.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/RewardedAdButton.h"
#include "services/RewardedOffer.h"
#include "services/RewardedTimeManager.h"
#include "support/AdsOnline.h"
#include "support/ContentDriver.h"
#include "support/LocationRunFixture.h"
#include "ui/hints/CollectHintFX.h"
#include "ui/hints/HintButtonPanel.h"
#include "ui/hints/HintMarketPanel.h"
#include "ui/hints/HintShownPanel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::HintPanelBase;
using game::PanelType;
using game::PlayerPrefs;
using game::ResourceManager;
using Event = plat::AnalyticsService::Event;
using P = plat::AnalyticsService::Parameter;

// One hint event as the analytics service receives it.
Event hintEvent(const char* name, const char* parameter, const char* value) {
    return {name, {P{parameter, std::string(value)}}};
}

// Every slide over: a show takes 0.8 s, a hide 0.4 s.
constexpr float kSlides = HintPanelBase::SHOW_DUR + HintPanelBase::HIDE_DUR + 0.1f;

// Adds to the location fixture the steps a player takes: start a location, touch an icon, use a
// hint. Ads are brought online before the base SetUp runs, so the game starts with them available.
class HintsControllerTest : public test::LocationRunFixture {
protected:
    void SetUp() override {
        test::adsOnline(e, true);
        LocationRunFixture::SetUp();
    }
    // Builds a location with n items and returns once the speech is closed and the opening scroll
    // of the icons is over. Clicks aim at an icon's current position, so they need the icons at
    // rest.
    Built play(int n) {
        auto b = buildLocation(n);
        start(b);
        closeSpeech();
        h.runFor(game::UIGamePlay::STARTING_SCROLL_ITEM_DURATION + 0.1f);
        return b;
    }
    // Changes the count in memory and then saves it, so the singleton and the stored preferences
    // agree and a restart reads the same number.
    void setHints(int n) {
        ResourceManager::shared().setHintsCount(n);
        ResourceManager::shared().SaveHints();
    }
    // Sends a press and a release to the centre of the object's screen rectangle, so the click
    // goes through the normal input path. The object must be on screen and not covered there for
    // the click to reach it.
    void click(plat::GameObject& go) {
        const glm::vec2 at = plat::RectTransform::of(go).screenRect().center();
        auto& input = e.system<plat::PointerInput>();
        input.pointerPressed(at);
        h.step();
        input.pointerReleased(at);
        h.step();
    }
    void tapIcon(int i) { click(bar->uiItems[static_cast<std::size_t>(i)]->gameObject()); }
    void useHint() { click(*e.findObject("UseHintButton")); }
    // Gives -1 when no panel is open, so a comparison with an expected type fails instead of
    // reading through null.
    int currentType() const {
        const HintPanelBase* p = hints->currentPanel();
        return p ? static_cast<int>(p->panelType()) : -1;
    }
    // The active flag alone is not enough, because a panel that is sliding away keeps its object
    // active until the slide ends.
    bool shown(HintPanelBase* p) const { return p->gameObject().activeSelf() && p->isShown(); }
    std::string hintText() const { return hints->hintShownPanel->hintText->text(); }
    // The hint events the analytics service received since the last clearEvents.
    std::vector<Event> events() const {
        std::vector<Event> out;
        for (const Event& ev : e.system<plat::AnalyticsService>().events()) {
            // rfind with position 0 can only match at the start of the name, so this is a prefix
            // test that leaves out events of other features.
            if (ev.name.rfind("hint_", 0) == 0) {
                out.push_back(ev);
            }
        }
        return out;
    }
    void clearEvents() { e.system<plat::AnalyticsService>().clearEvents(); }
};

// One starting state and the panel and events it must lead to. The name becomes part of the
// generated test name, so it may hold only letters, digits and underscores.
struct PanelCase {
    const char* name;
    int hints;
    bool spentBefore; // a hint was spent on the item in an earlier run
    PanelType panel;
    std::vector<Event> events;
};

class HintPanelChoiceTest : public HintsControllerTest, public ::testing::WithParamInterface<PanelCase> {};

// Which panel a touched icon opens, and that opening it never spends a hint.
TEST_P(HintPanelChoiceTest, OpensThePanelTheCountsCallForAndSpendsNothing) {
    const PanelCase& c = GetParam();
    auto b = play(3);
    if (c.spentBefore) {
        // The index matches the icon touched below and the number at the end of the item's name in
        // the events, Backyard_item1.
        ResourceManager::shared().SaveHintUsedForItem(b.location, 1);
    }
    setHints(c.hints);
    // Drops what the setup produced, so the comparison below sees only the events of opening the
    // panel.
    clearEvents();
    tapIcon(1);
    // With 0.8 s for a show and 0.4 s for a hide, kSlides is 1.3 s, enough for one panel to leave
    // and another to arrive.
    h.runFor(kSlides);
    EXPECT_EQ(currentType(), static_cast<int>(c.panel));
    EXPECT_EQ(ResourceManager::shared().HintsCount(), c.hints);
    // The stored value is compared as well as the one in memory, so a charge that reached only one
    // of them would be noticed.
    EXPECT_EQ(PlayerPrefs::GetInt(ResourceManager::HINTS_COUNT_KEY), c.hints);
    EXPECT_EQ(events(), c.events);
    EXPECT_TRUE(hints->outsideClickToCloseHintBtn->gameObject().activeSelf());
    test::ScreenCheckOptions panel;
    panel.scope = {&hints->currentPanel()->gameObject()};
    EXPECT_SCREEN_OK(h, panel);
}

// A spent hint takes precedence over the count: its text opens with 0 or 2 hints left, and the
// count stays as it was. Only for an unspent hint does the count decide, 1 giving the button and 0
// the market. The button is the one panel here that opens without an event.
INSTANTIATE_TEST_SUITE_P(Counts, HintPanelChoiceTest,
                         ::testing::Values(PanelCase{"SpentWithNoneLeft",
                                                     0,
                                                     true,
                                                     PanelType::HINT_SHOWN,
                                                     {hintEvent("hint_used", "item_name", "Backyard_item1")}},
                                           PanelCase{"SpentWithSomeLeft",
                                                     2,
                                                     true,
                                                     PanelType::HINT_SHOWN,
                                                     {hintEvent("hint_used", "item_name", "Backyard_item1")}},
                                           PanelCase{"UnspentWithOne", 1, false, PanelType::HINT_BTN, {}},
                                           PanelCase{"UnspentWithNone",
                                                     0,
                                                     false,
                                                     PanelType::MARKET,
                                                     {hintEvent("hint_market_opened", "item_name",
                                                                "Backyard_item1")}}),
                         [](const auto& info) { return std::string(info.param.name); });

// canTake is the expected result: true only when adLoads is true and coolDown is false.
struct OfferCase {
    const char* name;
    bool adLoads;
    bool coolDown;
    bool canTake;
};

class HintOfferTest : public HintsControllerTest, public ::testing::WithParamInterface<OfferCase> {
protected:
    void SetUp() override {
        // The script has to be in place before the base SetUp brings ads online; otherwise an ad
        // could load before the script says that none does.
        if (!GetParam().adLoads) {
            plat::AdsService::Script none;
            none.loads = false;
            e.system<plat::AdsService>().setScript(plat::AdsService::Kind::Rewarded, none);
        }
        HintsControllerTest::SetUp();
    }
};

// With no hint left: the offer can be taken only with an ad loaded and no cool-down running; its
// reward adds one hint, plays the gain, starts the cool-down and brings up the use-hint panel.
TEST_P(HintOfferTest, TheOfferFollowsTheAdAndTheCoolDownAndItsRewardLetsTheHintBeSpent) {
    const OfferCase& c = GetParam();
    auto b = play(3);
    // Loading takes some frames, so the test waits for the ad. Without one this condition would
    // not come true, and the wait is skipped.
    if (c.adLoads) {
        ASSERT_TRUE(h.runUntil([] { return game::RewardedOffer::isRewardedVideoReady(); }, 600));
    }
    auto& timer = *game::RewardedTimeManager::shared();
    if (c.coolDown) {
        // Starts the cool-down directly, without watching an ad, so the count is still untouched
        // when the offer opens.
        timer.RewardedAdUsed();
    }
    setHints(0);
    tapIcon(1);
    h.runFor(kSlides);
    ASSERT_EQ(currentType(), static_cast<int>(PanelType::MARKET));
    plat::Button& free = *hints->hintMarketPanel->freeBtn;
    EXPECT_EQ(free.interactable(), c.canTake);
    // The click is made even when the button is off, to show that a disabled offer gives no hint
    // and leaves the market open.
    click(free.gameObject());
    // Shorter than a slide: the reward, the cool-down and the change of current panel must all
    // have happened before the panels finish moving.
    h.runFor(0.2f);
    EXPECT_EQ(ResourceManager::shared().HintsCount(), c.canTake ? 1 : 0);
    if (!c.canTake) {
        EXPECT_EQ(currentType(), static_cast<int>(PanelType::MARKET));
        return;
    }
    EXPECT_FALSE(timer.CanUseRewarded());
    EXPECT_FALSE(free.interactable());
    EXPECT_NE(e.findObjectOfType<game::CollectHintFX>(), nullptr);
    EXPECT_EQ(currentType(), static_cast<int>(PanelType::HINT_BTN));
    // Nothing was cleared since the start, so the list also shows that starting the location sends
    // no hint event. The order is the market opening first, then the reward.
    EXPECT_EQ(events(), (std::vector<Event>{
                            hintEvent("hint_market_opened", "item_name", "Backyard_item1"),
                            hintEvent("hint_market_action", "hint_purchased", "rewarded_Backyard_item1")}));
    // Even after the slides are over the gained hint is still in store; it takes a press on the
    // use-hint button to spend it.
    h.runFor(kSlides);
    EXPECT_FALSE(ResourceManager::shared().IsHintUsedFor(b.location, 1)); // not spent yet
}

INSTANTIATE_TEST_SUITE_P(States, HintOfferTest,
                         ::testing::Values(OfferCase{"AdLoaded", true, false, true},
                                           OfferCase{"AdLoadedCoolingDown", true, true, false},
                                           OfferCase{"NoAd", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The market stays open for the whole cool-down, so its button has to be switched on again in
// place, without the panel being reopened.
TEST_F(HintsControllerTest, TheEndOfTheCoolDownWakesTheOpenOffer) {
    auto b = play(3);
    ASSERT_TRUE(h.runUntil([] { return game::RewardedOffer::isRewardedVideoReady(); }, 600));
    auto& timer = *game::RewardedTimeManager::shared();
    timer.RewardedAdUsed();
    setHints(0);
    tapIcon(0);
    h.runFor(kSlides);
    ASSERT_FALSE(hints->hintMarketPanel->freeBtn->interactable());
    // Runs 1.5 s past the full delay, so the check does not fall on the exact moment the cool-down
    // ends.
    h.runFor(static_cast<float>(timer.timeForAd()) + 1.5f);
    ASSERT_TRUE(timer.CanUseRewarded());
    EXPECT_TRUE(hints->hintMarketPanel->freeBtn->interactable());
}

// Shortens the cool-down through remote config so that a test can sit through it. The value is set
// before the base SetUp, so the game finds it when it starts.
class HintOfferCoolDownTest : public HintsControllerTest {
protected:
    void SetUp() override {
        e.system<plat::RemoteConfigService>().setServerValues({{"REWARDED_AD_DELAY", 20}});
        HintsControllerTest::SetUp();
    }
    // Taps the gain's effect away and plays its flight to the end.
    void collectTheGain() {
        auto copy = [&] {
            for (auto* fx : e.findObjectsOfType<game::CollectHintFX>()) {
                if (fx != gm->collectHintFX.get()) {
                    return fx;
                }
            }
            // The cast gives both return statements the same type. A bare nullptr would have a
            // type of its own, and the lambda's return type could not be deduced.
            return static_cast<game::CollectHintFX*>(nullptr);
        };
        // ASSERT_TRUE leaves the enclosing function with a plain return, so this helper has to
        // return void.
        ASSERT_TRUE(h.runUntil([&] { return copy() && copy()->isWaitingForTap(); }));
        auto& input = e.system<plat::PointerInput>();
        input.pointerPressed({640.0f, 400.0f});
        h.step();
        input.pointerReleased({640.0f, 400.0f});
        ASSERT_TRUE(h.runUntil([&] { return copy() == nullptr; }));
    }
};

// The free hint's cool-down as the player meets it: the next time the offer comes up its button
// is off, with the bar draining and the time left on it, until the cool-down is over.
TEST_F(HintOfferCoolDownTest, TheOfferShowsTheCoolDownOnItsButtonUntilItEnds) {
    auto b = play(3);
    ASSERT_TRUE(h.runUntil([] { return game::RewardedOffer::isRewardedVideoReady(); }, 600));
    setHints(0);
    tapIcon(1);
    h.runFor(kSlides);
    // The reference is kept across the whole test: the panel is hidden and shown again, and the
    // same button is checked each time.
    plat::Button& free = *hints->hintMarketPanel->freeBtn;
    auto* ad = free.gameObject().getComponent<game::RewardedAdButton>();
    ASSERT_NE(ad, nullptr);
    EXPECT_FALSE(ad->progressImage->gameObject().activeSelf());
    EXPECT_FALSE(ad->timerBg->activeSelf());
    click(free.gameObject());
    collectTheGain();
    // Spending the gained hint brings the count back to 0, which is what makes the next unspent
    // icon open the market.
    useHint(); // the gained hint, on the icon touched
    h.runFor(kSlides);
    ASSERT_TRUE(ResourceManager::shared().IsHintUsedFor(b.location, 1));

    tapIcon(2); // no hint left for this one: the offer again, cooling down
    h.runFor(kSlides);
    ASSERT_EQ(currentType(), static_cast<int>(PanelType::MARKET));
    auto& timer = *game::RewardedTimeManager::shared();
    ASSERT_FALSE(timer.CanUseRewarded());
    EXPECT_FALSE(free.interactable());
    EXPECT_TRUE(ad->progressImage->gameObject().activeInHierarchy());
    EXPECT_TRUE(ad->timerBg->activeInHierarchy());
    // Sampled before the next wait, so the later value can be compared with it to show that the
    // bar drains.
    const float fill = ad->progressImage->fillAmount();
    EXPECT_LT(fill, 1.0f);
    // Slightly more than one second, so a label that changes once a second has been refreshed. The
    // expected text is built from the time left at that same moment.
    h.runFor(1.05f);
    EXPECT_EQ(ad->timerText->text(),
              game::Utils::ConvertSecondsToHumanReadableTime(timer.TimeLeft(), false, true));
    // A delay of 20 leaves less than a minute, so the text has to begin with zero minutes.
    EXPECT_EQ(ad->timerText->text().substr(0, 3), "00:");
    EXPECT_LT(ad->progressImage->fillAmount(), fill);
    test::ScreenCheckOptions panel;
    panel.scope = {&hints->hintMarketPanel->gameObject()};
    EXPECT_SCREEN_OK(h, panel);

    // No touch happens during this wait; the button, the bar and the timer must change by
    // themselves when the cool-down ends.
    ASSERT_TRUE(h.runUntil([&] { return timer.CanUseRewarded(); }));
    EXPECT_TRUE(free.interactable());
    EXPECT_FALSE(ad->progressImage->gameObject().activeSelf());
    EXPECT_FALSE(ad->timerBg->activeSelf());
}

TEST_F(HintsControllerTest, UsingAHintShowsItsTextAfterTheButtonSlidesDownAndChargesOnce) {
    auto b = play(3);
    // Set before the icon is touched, so that the text panel has a known sentence to show and
    // compare.
    b.location->locTextsData.hintsData[2].hintTextKey = {"LocationTexts", "Backyard_hint_Necklace"};
    setHints(2);
    tapIcon(2);
    h.runFor(kSlides);
    ASSERT_EQ(currentType(), static_cast<int>(PanelType::HINT_BTN));
    // With 2 hints in store the button reads 1, the same number the store holds after the hint is
    // used.
    EXPECT_EQ(hints->hintButtonPanel->hintCountText->text(), "1");
    clearEvents();
    useHint();
    // The charge and the stored mark are made on the press itself, before the text is visible.
    // Closing the game during the slide would therefore not lose the spent hint.
    EXPECT_EQ(ResourceManager::shared().HintsCount(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ResourceManager::hintUsedKey(*b.location, 2)), 1);
    EXPECT_FALSE(shown(hints->hintShownPanel.get())); // the button panel slides down first
    // The button panel needs 0.4 s to slide down, so at 0.45 s the text panel must have begun to
    // show.
    h.runFor(HintPanelBase::HIDE_DUR + 0.05f);
    EXPECT_TRUE(shown(hints->hintShownPanel.get()));
    EXPECT_EQ(hintText(), "Something shiny is hidden under the garden chair.");
    EXPECT_EQ(events(), std::vector<Event>{hintEvent("hint_used", "item_name", "Backyard_item2")});

    // Closed and reopened: the text again, free of charge, and the event again.
    hints->CloseCurrentPanel();
    h.runFor(kSlides);
    EXPECT_EQ(hints->currentPanel(), nullptr);
    tapIcon(2);
    h.runFor(kSlides);
    EXPECT_EQ(currentType(), static_cast<int>(PanelType::HINT_SHOWN));
    EXPECT_EQ(ResourceManager::shared().HintsCount(), 1);
    // The events were last cleared before the first use, so the two are that use and the
    // reopening. The event thus counts showings of a text, not charges.
    EXPECT_EQ(events().size(), 2u);
}

TEST_F(HintsControllerTest, ASecondPressWhileTheButtonSlidesDownIsNotChargedAgain) {
    auto b = play(3);
    setHints(3);
    tapIcon(0);
    h.runFor(kSlides);
    useHint();
    // Calls the handler directly, because the button is already sliding away. Of 3 hints only one
    // may be taken, which leaves 2.
    hints->onUseHintClicked(); // as the tutorial's hint step calls it
    h.runFor(kSlides);
    EXPECT_EQ(ResourceManager::shared().HintsCount(), 2);
    EXPECT_EQ(currentType(), static_cast<int>(PanelType::HINT_SHOWN));
}

TEST_F(HintsControllerTest, WithTheHintSpentElsewhereMeanwhileTheMarketOpensInsteadOfTheText) {
    auto b = play(3);
    setHints(1);
    tapIcon(0);
    h.runFor(kSlides);
    ASSERT_EQ(currentType(), static_cast<int>(PanelType::HINT_BTN));
    // The button panel was chosen while one hint was left. Using it has to look at the count
    // again, or it would show a text that was not paid for.
    setHints(0);
    useHint();
    h.runFor(kSlides);
    EXPECT_EQ(currentType(), static_cast<int>(PanelType::MARKET));
    // No mark may be stored without a charge; otherwise this text would be free from then on.
    EXPECT_FALSE(ResourceManager::shared().IsHintUsedFor(b.location, 0));
    EXPECT_FALSE(hints->hintShownPanel->gameObject().activeSelf());
}

TEST_F(HintsControllerTest, ASpentHintStaysFreeAfterARestart) {
    auto b = play(3);
    setHints(1);
    tapIcon(1);
    h.runFor(kSlides);
    useHint();
    h.runFor(kSlides);
    ResourceManager::ResetSingleton(); // the next start reads the store
    EXPECT_EQ(ResourceManager::shared().HintsCount(), 0);
    EXPECT_TRUE(ResourceManager::shared().IsHintUsedFor(b.location, 1));
    // The mark is kept per item, so spending the hint of item 1 leaves item 0 unspent.
    EXPECT_FALSE(ResourceManager::shared().IsHintUsedFor(b.location, 0));
}

// The hint of an object found after it was spent stays free, in this run and the next.
TEST_F(HintsControllerTest, AFoundObjectsHintIsNeverChargedAgain) {
    auto b = play(3);
    setHints(2);
    tapIcon(1);
    h.runFor(kSlides);
    useHint();
    h.runFor(kSlides);
    // The findable and its icon share an index, so this finds the object whose hint was just
    // spent.
    b.findables[1]->found();
    hints->CloseCurrentPanel();
    h.runFor(kSlides);
    // The first pass reopens the panel in the same run, the second after the singleton has been
    // reset and must read its marks from the store. In both, the direct call tries to charge
    // again, and the count has to stay at 2 - 1 = 1.
    for (int reopen = 0; reopen < 2; ++reopen) {
        tapIcon(1);
        h.runFor(kSlides);
        EXPECT_EQ(currentType(), static_cast<int>(PanelType::HINT_SHOWN));
        hints->onUseHintClicked(); // as the tutorial's hint step calls it
        h.runFor(kSlides);
        hints->CloseCurrentPanel();
        h.runFor(kSlides);
        ResourceManager::ResetSingleton(); // and after a restart
    }
    EXPECT_EQ(ResourceManager::shared().HintsCount(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ResourceManager::HINTS_COUNT_KEY), 1);
}

TEST_F(HintsControllerTest, TouchingAnotherIconSwapsPanelsOrUpdatesTheOneShown) {
    auto b = play(3);
    b.location->locTextsData.hintsData[0].hintTextKey = {"LocationTexts", "Backyard_hint_Bone"};
    b.location->locTextsData.hintsData[1].hintTextKey = {"LocationTexts", "Backyard_hint_Squirrel"};
    ResourceManager::shared().SaveHintUsedForItem(b.location, 0);
    ResourceManager::shared().SaveHintUsedForItem(b.location, 1);
    // Items 0 and 1 are already spent and need no hint; this one is for item 2, so that touching
    // it opens the button and not the market.
    setHints(1);
    tapIcon(0);
    h.runFor(kSlides);
    ASSERT_EQ(hintText(), "The dog won't share its bone unless it's in a good mood.");
    tapIcon(1); // the text panel stays up with the new text
    h.step();
    EXPECT_EQ(hintText(), "Shake the branch and see who wakes up.");
    EXPECT_TRUE(shown(hints->hintShownPanel.get()));
    tapIcon(2); // unspent with a hint: the text slides down while the button slides up
    // After a single frame the current panel is already the new one, although the old one is still
    // on screen and sliding.
    h.step();
    EXPECT_EQ(currentType(), static_cast<int>(PanelType::HINT_BTN));
    EXPECT_TRUE(hints->hintShownPanel->gameObject().activeSelf());
    h.runFor(kSlides);
    EXPECT_FALSE(hints->hintShownPanel->gameObject().activeSelf());
    useHint(); // spends on the icon touched last
    EXPECT_TRUE(ResourceManager::shared().IsHintUsedFor(b.location, 2));
}

TEST_F(HintsControllerTest, ThePanelsOwnButtonClosesItButKeepsTheIconSelected) {
    auto b = play(3);
    setHints(1);
    tapIcon(0);
    h.runFor(kSlides);
    // On the panel body, left of its button.
    const auto body = plat::RectTransform::of(hints->hintButtonPanel->gameObject()).screenRect();
    // A point 20 units inside a corner of the panel, away from the use-hint button, so the press
    // closes the panel without spending the hint.
    const glm::vec2 at{body.min.x + 20.0f, body.max.y - 20.0f};
    auto& input = e.system<plat::PointerInput>();
    input.pointerPressed(at);
    h.step();
    input.pointerReleased(at);
    h.runFor(kSlides);
    EXPECT_EQ(hints->currentPanel(), nullptr);
    EXPECT_FALSE(hints->outsideClickToCloseHintBtn->gameObject().activeSelf());
    // The selection stays here, unlike after a touch outside the panel, which clears it.
    EXPECT_EQ(bar->selectedItem.get(), bar->uiItems[0].get());
    EXPECT_EQ(ResourceManager::shared().HintsCount(), 1);
}

TEST_F(HintsControllerTest, ATouchAboveTheBarClosesThePanelAndUnselectsTheIcon) {
    auto b = play(3);
    setHints(1);
    tapIcon(0);
    h.runFor(kSlides);
    auto& input = e.system<plat::PointerInput>();
    input.pointerPressed({40.0f, 700.0f});
    h.step();
    input.pointerReleased({40.0f, 700.0f});
    h.runFor(kSlides);
    EXPECT_EQ(hints->currentPanel(), nullptr);
    EXPECT_EQ(bar->selectedItem.get(), nullptr);
}

TEST_F(HintsControllerTest, TheGoalIconsHintNamesTheClue) {
    auto b = play(3);
    // play(3) builds items 0 to 2, so index 3 is the hint entry of the goal icon.
    b.location->locTextsData.hintsData[3].hintTextKey = {"LocationTexts", "Backyard_hint_Egg"};
    // The goal icon can be touched only after all the items are found, and the wait below covers
    // its appearance.
    for (auto* f : b.findables) {
        f->found();
    }
    h.runFor(kLastItemShow + 1.0f);
    setHints(1);
    clearEvents();
    click(bar->lastItem->gameObject());
    h.runFor(kSlides);
    ASSERT_EQ(currentType(), static_cast<int>(PanelType::HINT_BTN));
    useHint();
    h.runFor(kSlides);
    EXPECT_EQ(hintText(), "Feed the hungry goose and see what she brings.");
    EXPECT_TRUE(ResourceManager::shared().IsHintUsedFor(b.location, 3));
    // The goal is reported as CLUE, where ordinary items carry their index.
    EXPECT_EQ(events(), std::vector<Event>{hintEvent("hint_used", "item_name", "Backyard_CLUE")});
}

// The real Backyard: a player spends a hint from the bar and reads where the item is.
TEST(HintsInTheBackyard, AHintSpentFromTheBarShowsTheItemAndWhereItIs) {
    test::GameHarness h;
    // The singleton outlives a test, so it is reset before booting to keep counts from earlier
    // tests out of this one.
    game::ResourceManager::ResetSingleton();
    // Saved before the main scene boots, so the map comes up with this progress already in the
    // store.
    game::DataManager::SaveLocationCompleted(game::LocName::PoliceRoom, true);
    ASSERT_NE(test::bootMainSceneToMap(h), nullptr);
    test::ContentDriver play(h);
    ASSERT_TRUE(play.openLocationFromMap(game::LocName::Backyard));
    ASSERT_TRUE(play.closeSpeech());
    h.runFor(game::UIGamePlay::STARTING_SCROLL_ITEM_DURATION + 0.1f);
    game::GameManager* gm = game::GameManager::shared();
    game::HintsController* hints = gm->hintsController.get();
    // The real starting count is not fixed here; later checks compare with it. It must be above 0,
    // or the icon would open the market.
    const int before = game::ResourceManager::shared().HintsCount();
    ASSERT_GT(before, 0);
    play.click(gm->uiGamePlay->uiItems[0]->gameObject());
    h.runFor(kSlides);
    ASSERT_NE(hints->currentPanel(), nullptr);
    test::ScreenCheckOptions panel;
    panel.scope = {&hints->hintButtonPanel->gameObject()};
    EXPECT_SCREEN_OK(h, panel);

    play.click(*h.engine().findObject("UseHintButton"));
    h.runFor(kSlides);
    EXPECT_EQ(game::ResourceManager::shared().HintsCount(), before - 1);
    game::HintShownPanel* shownPanel = hints->hintShownPanel.get();
    ASSERT_TRUE(shownPanel->isShown());
    EXPECT_FALSE(shownPanel->hintText->text().empty());
    EXPECT_FALSE(shownPanel->itemImage->picture().empty());
    // The number on the bar has to follow the charge as well as the stored count.
    EXPECT_EQ(gm->uiGamePlay->hintsCountText->text(), std::to_string(before - 1));
    panel.scope = {&shownPanel->gameObject()};
    EXPECT_SCREEN_OK(h, panel);
}

} // namespace
