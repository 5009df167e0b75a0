/*
 * Plays through the market dialog, where watching a rewarded ad earns a free hint or a free skip.
 * The tests boot the game with a scripted ad service, open the market directly or from the bar of
 * a running location, and compare the resource counts before and after. Two conditions steer the
 * offers: both need a loaded ad, and the hint also needs the cool-down to be over. A reward from
 * either offer closes the market, while an ad without a reward or one started from a market item
 * leaves it open.
 */
#include "ui/market/Market.h"

#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "core/util/Utils.h"
#include "platform/locale/Localization.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/RewardedAdButton.h"
#include "services/RewardedOffer.h"
#include "services/RewardedTimeManager.h"
#include "support/AdsOnline.h"
#include "support/ContentDriver.h"
#include "support/MainSceneBoot.h"
#include "ui/dialogs/DialogsManager.h"
#include "ui/hints/CollectHintFX.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/market/MarketItem.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::Market;
using game::ResourceManager;
using game::RewardedOffer::isRewardedVideoReady;
using Kind = plat::AdsService::Kind;

class MarketTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
    plat::AdsService& ads = e.system<plat::AdsService>();
    // Counts the close callbacks of markets opened through open(); a market opened from the bar
    // does not touch it.
    int closed = 0;

    // The resource manager is a singleton that outlives a single test, so it is reset on both
    // sides to keep hint and skip counts from leaking between tests.
    void SetUp() override { ResourceManager::ResetSingleton(); }
    void TearDown() override { ResourceManager::ResetSingleton(); }

    // The ad script is set before the scene boots, so the first request for an ad already gets the
    // wanted answer. When ads load, boot also waits until one is ready, and tests can open the
    // market at once with both offers available.
    void boot(bool adLoads = true) {
        test::adsOnline(e, true);
        if (!adLoads) {
            setLoads(false);
        }
        ASSERT_NE(test::bootMainSceneToMap(h), nullptr);
        if (adLoads) {
            ASSERT_TRUE(h.runUntil([] { return isRewardedVideoReady(); }, 600));
        }
    }
    // Replaces the whole script for rewarded ads, so a call that gives only the first argument
    // also sets the outcome back to Reward.
    void setLoads(bool loads, plat::AdsService::ShowOutcome show = plat::AdsService::ShowOutcome::Reward) {
        plat::AdsService::Script script;
        script.loads = loads;
        script.show = show;
        ads.setScript(Kind::Rewarded, script);
    }
    // Needs a booted scene. The result is null if the dialog does not settle in time.
    Market* open() {
        game::DialogsManager::shared()->ShowMarketDialog([this](Market*) { ++closed; });
        return settledMarket();
    }
    Market* settledMarket() {
        Market* m = nullptr;
        h.runUntil([&] {
            m = e.findObjectOfType<Market>();
            // The dialog exists before it has settled, so finding it is not enough to start
            // clicking.
            return m && m->isSettled();
        });
        // Checked once more because the wait can also end by running out of frames with a market
        // that is missing or still moving.
        return m && m->isSettled() ? m : nullptr;
    }
    bool marketGone() {
        return h.runUntil([&] { return e.findObjectOfType<Market>() == nullptr; }, 300);
    }
    // Valid only after boot(), when the shared manager exists.
    static game::RewardedTimeManager& timer() { return *game::RewardedTimeManager::shared(); }
    // Boots with the police room done and plays the Backyard from the map to its bar; null when a
    // step fails.
    game::UIGamePlay* playInTheBackyard(test::ContentDriver& play) {
        // Saved before the boot so that the map opens with Backyard as the active location and its
        // icon can be clicked.
        game::DataManager::SaveLocationCompleted(game::LocName::PoliceRoom, true);
        boot();
        if (!play.openLocationFromMap(game::LocName::Backyard) || !play.closeSpeech()) {
            return nullptr;
        }
        // The bar scrolls its items in at the start; the extra tenth of a second puts the clicks
        // after that movement.
        h.runFor(game::UIGamePlay::STARTING_SCROLL_ITEM_DURATION + 0.1f);
        return game::GameManager::shared()->uiGamePlay.get();
    }
    void expectDrawnWell(Market& market) {
        test::ScreenCheckOptions only;
        // Limits the check to the market and its children, so the scene behind it cannot fail the
        // test.
        only.scope = {&market.gameObject()};
        EXPECT_SCREEN_OK(h, only);
    }
};

// The first two flags set the state before the market opens; the last two say which buttons must
// then be clickable.
struct OfferCase {
    const char* name;
    bool adLoaded;
    bool coolDown;
    bool hintOffer;
    bool skipOffer;
};

class MarketOfferTest : public MarketTest, public ::testing::WithParamInterface<OfferCase> {};

// Which offer can be taken: the hint needs a loaded ad and no cool-down, the skip only the ad.
TEST_P(MarketOfferTest, TheOffersFollowTheAdAndTheCoolDown) {
    const OfferCase& c = GetParam();
    boot(c.adLoaded);
    if (c.coolDown) {
        // Starts the cool-down directly, without playing an ad, so the loaded ad is not used up.
        timer().RewardedAdUsed();
    }
    Market* market = open();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(market->freeButton->interactable(), c.hintOffer);
    EXPECT_EQ(market->freeSkipButton->interactable(), c.skipOffer);
    expectDrawnWell(*market);
}

// The four combinations of ad and cool-down. In AdLoadedCoolingDown the two offers differ, with
// the hint off and the skip on; without an ad both are off whatever the cool-down says.
INSTANTIATE_TEST_SUITE_P(States, MarketOfferTest,
                         ::testing::Values(OfferCase{"AdLoaded", true, false, true, true},
                                           OfferCase{"AdLoadedCoolingDown", true, true, false, true},
                                           OfferCase{"NoAd", false, false, false, false},
                                           OfferCase{"NoAdCoolingDown", false, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarketTest, AnAdLoadingOrTheCoolDownEndingWhileOpenWakesTheOffers) {
    // Opens with both conditions against the offers, so that each can then be lifted alone while
    // the same market stays open.
    boot(false);
    timer().RewardedAdUsed();
    Market* market = open();
    ASSERT_NE(market, nullptr);
    ASSERT_FALSE(market->freeSkipButton->interactable());
    setLoads(true);
    // The request made at boot has already failed, so a new one is needed for the changed script
    // to take effect.
    game::RewardedOffer::adsManager()->ReloadRewarded();
    ASSERT_TRUE(h.runUntil([] { return isRewardedVideoReady(); }, 120));
    // The loaded ad alone is enough for the skip, while the hint must still wait for the
    // cool-down.
    EXPECT_TRUE(market->freeSkipButton->interactable());
    EXPECT_FALSE(market->freeButton->interactable());
    // Runs past the full length of the cool-down with 1.5 seconds to spare; the next line confirms
    // that it is over.
    h.runFor(static_cast<float>(timer().timeForAd()) + 1.5f);
    ASSERT_TRUE(timer().CanUseRewarded());
    EXPECT_TRUE(market->freeButton->interactable());
}

TEST_F(MarketTest, AFreeHintAddsOneStartsTheCoolDownShowsTheGainAndCloses) {
    boot();
    Market* market = open();
    ASSERT_NE(market, nullptr);
    // Counts are taken as a starting point, so the checks hold whatever number of hints and skips
    // the game begins with.
    const int hints = ResourceManager::shared().HintsCount();
    const int skips = ResourceManager::shared().SkipsCount();
    test::ContentDriver(h).click(market->freeButton->gameObject());
    ASSERT_TRUE(h.runUntil([&] { return ResourceManager::shared().HintsCount() == hints + 1; }, 60));
    // The new count must be in the saved preferences too, not just in memory.
    EXPECT_EQ(game::PlayerPrefs::GetInt(ResourceManager::HINTS_COUNT_KEY), hints + 1);
    EXPECT_EQ(ResourceManager::shared().SkipsCount(), skips);
    EXPECT_FALSE(timer().CanUseRewarded());
    // The gain effect has to be there before the market has gone, as it is looked for ahead of the
    // wait for closing.
    EXPECT_NE(e.findObjectOfType<game::CollectHintFX>(), nullptr);
    ASSERT_TRUE(marketGone());
    EXPECT_EQ(closed, 1);
}

TEST_F(MarketTest, AFreeSkipWorksDuringTheCoolDownAndLeavesItAlone) {
    // A minute's cool-down outlasts the ad that covers the game meanwhile.
    e.system<plat::RemoteConfigService>().setServerValues({{"REWARDED_AD_DELAY", 60}});
    // The delay is set on the server values before the boot, so the cool-down started below
    // already uses 60 seconds.
    boot();
    timer().RewardedAdUsed();
    const int left = timer().TimeLeft();
    Market* market = open();
    ASSERT_NE(market, nullptr);
    const int hints = ResourceManager::shared().HintsCount();
    const int skips = ResourceManager::shared().SkipsCount();
    test::ContentDriver(h).click(market->freeSkipButton->gameObject());
    ASSERT_TRUE(h.runUntil([&] { return ResourceManager::shared().SkipsCount() == skips + 1; }, 60));
    // The cool-down runs on as it was: it was neither restarted nor ended.
    EXPECT_FALSE(timer().CanUseRewarded());
    // Time passes while the ad plays, so the remaining time may only have shrunk or stayed equal.
    EXPECT_LE(timer().TimeLeft(), left);
    EXPECT_EQ(game::PlayerPrefs::GetInt(ResourceManager::SKIPS_COUNT_KEY), skips + 1);
    EXPECT_EQ(ResourceManager::shared().HintsCount(), hints);
    ASSERT_TRUE(marketGone());
    EXPECT_EQ(closed, 1);
}

TEST_F(MarketTest, AnAdClosedWithoutItsRewardChangesNothing) {
    boot();
    // Ads keep loading, but from here on the player closes them without earning anything.
    setLoads(true, plat::AdsService::ShowOutcome::Closed);
    Market* market = open();
    ASSERT_NE(market, nullptr);
    const int hints = ResourceManager::shared().HintsCount();
    const int skips = ResourceManager::shared().SkipsCount();
    // Both offers are tried on one market, which works because an unrewarded ad does not close it.
    for (auto* offer : {market->freeButton.get(), market->freeSkipButton.get()}) {
        ASSERT_TRUE(h.runUntil([] { return isRewardedVideoReady(); }, 120)); // the next ad
        test::ContentDriver(h).click(offer->gameObject());
        // Leaves time for a reward or a closing to show up wrongly before the counts are compared.
        h.runFor(1.0f);
    }
    EXPECT_EQ(ResourceManager::shared().HintsCount(), hints);
    EXPECT_EQ(ResourceManager::shared().SkipsCount(), skips);
    // An ad that pays nothing must not start the cool-down, or the player would lose the hint
    // offer for nothing.
    EXPECT_TRUE(timer().CanUseRewarded());
    EXPECT_TRUE(market->isSettled());
    EXPECT_EQ(closed, 0);
}

// From the Backyard's bar: the market opens over the bar, holds its buttons while open and gives
// them back when closed.
TEST_F(MarketTest, TheBarsMarketButtonOpensTheMarketAndItsCloseGivesTheBarBack) {
    test::ContentDriver play(h);
    game::UIGamePlay* bar = playInTheBackyard(play);
    ASSERT_NE(bar, nullptr);
    const int skips = ResourceManager::shared().SkipsCount();

    // The hint and the skip button of the bar both lead to the same market, so the whole round of
    // opening, holding and giving back is run for each.
    for (plat::Button* opener : {bar->marketButton.get(), bar->skipMarketButton.get()}) {
        play.click(opener->gameObject());
        Market* market = settledMarket();
        ASSERT_NE(market, nullptr);
        EXPECT_FALSE(bar->marketButton->interactable());
        EXPECT_FALSE(bar->skipMarketButton->interactable());
        EXPECT_FALSE(bar->settingsButton->interactable());
        // The bar's buttons are held but the market's own stay usable, so the block covers the bar
        // and not the whole screen.
        EXPECT_TRUE(market->freeSkipButton->interactable());
        expectDrawnWell(*market);
        play.click(*e.findObject("CloseButton"));
        // The bar is checked only after the market object has gone, since its buttons are given
        // back as part of closing.
        ASSERT_TRUE(marketGone());
        EXPECT_TRUE(bar->marketButton->interactable());
        EXPECT_TRUE(bar->settingsButton->interactable());
    }

    // A skip bought from the bar shows on the bar's counter.
    play.click(bar->skipMarketButton->gameObject());
    Market* market = settledMarket();
    ASSERT_NE(market, nullptr);
    play.click(market->freeSkipButton->gameObject());
    ASSERT_TRUE(marketGone());
    EXPECT_EQ(ResourceManager::shared().SkipsCount(), skips + 1);
    // The label must follow the resource count without the bar being reopened: starting from 3
    // skips it would read 4.
    EXPECT_EQ(bar->skipCountText->text(), std::to_string(skips + 1));
    EXPECT_TRUE(bar->marketButton->interactable());
}

// The free hint taken from the Backyard's bar: the next time the player opens the market its hint
// offer is off, with the bar draining and the time left on it, until the cool-down ends.
TEST_F(MarketTest, TheFreeHintsCoolDownShowsOnItsButtonWhenTheMarketOpensAgain) {
    // Twenty seconds outlast the ad, the collecting and the pause below, yet are short enough to
    // wait out at the end of the test.
    e.system<plat::RemoteConfigService>().setServerValues({{"REWARDED_AD_DELAY", 20}});
    test::ContentDriver play(h);
    game::UIGamePlay* bar = playInTheBackyard(play);
    ASSERT_NE(bar, nullptr);
    play.click(bar->marketButton->gameObject());
    Market* market = settledMarket();
    ASSERT_NE(market, nullptr);
    auto* ad = market->freeButton->gameObject().getComponent<game::RewardedAdButton>();
    ASSERT_NE(ad, nullptr);
    // With no cool-down running the timer is hidden; this is the state the last lines return to.
    EXPECT_FALSE(ad->timerBg->activeSelf());
    play.click(market->freeButton->gameObject());
    ASSERT_TRUE(marketGone());
    // The effect takes a tap only after its entrance, so clicking earlier would not collect the
    // gain.
    ASSERT_TRUE(h.runUntil([&] {
        auto* fx = e.findObjectOfType<game::CollectHintFX>();
        return fx && fx->isWaitingForTap();
    }));
    play.click(glm::vec2{640.0f, 400.0f}); // the gain is collected
    // The bar must be visible and usable again before it can open the market a second time.
    ASSERT_TRUE(
        h.runUntil([&] { return bar->marketButton->interactable() && bar->gameObject().activeSelf(); }));
    // Lets part of the cool-down pass, so that the reopened market has to show the time left and
    // not a full bar.
    h.runFor(3.0f);

    play.click(bar->marketButton->gameObject());
    // The first market has been destroyed, so both pointers are fetched again; the old ones must
    // not be used.
    market = settledMarket();
    ASSERT_NE(market, nullptr);
    ad = market->freeButton->gameObject().getComponent<game::RewardedAdButton>();
    ASSERT_FALSE(timer().CanUseRewarded());
    EXPECT_FALSE(market->freeButton->interactable());
    EXPECT_TRUE(market->freeSkipButton->interactable()); // a skip waits for no cool-down
    EXPECT_TRUE(ad->progressImage->gameObject().activeInHierarchy());
    EXPECT_TRUE(ad->timerBg->activeInHierarchy());
    // Just over a second, so the text and the bar are read while the countdown is running and not
    // as they were first drawn.
    h.runFor(1.05f);
    EXPECT_EQ(ad->timerText->text(),
              game::Utils::ConvertSecondsToHumanReadableTime(timer().TimeLeft(), false, true));
    // The bar shows the remaining share of the 20 seconds: 10 left gives 0.5. One second is worth
    // 0.05, so the tolerance of 0.06 allows the bar to be about one second away from the
    // whole-second count.
    EXPECT_NEAR(ad->progressImage->fillAmount(), static_cast<float>(timer().TimeLeft()) / 20.0f, 0.06f);
    expectDrawnWell(*market);

    // The market stays open while the cool-down ends, so the button has to wake up and hide its
    // timer by itself.
    ASSERT_TRUE(h.runUntil([&] { return timer().CanUseRewarded(); }));
    EXPECT_TRUE(market->freeButton->interactable());
    EXPECT_FALSE(ad->progressImage->gameObject().activeSelf());
    EXPECT_FALSE(ad->timerBg->activeSelf());
}

// Items placed below a market are collected on its show; an ad item's reward adds a hint and
// leaves the dialog open, with no cool-down.
TEST_F(MarketTest, ItemsAreCollectedShowTheirTextsAndAnAdItemGivesAHint) {
    boot();
    // The item texts below come from localization tables, which have to be loaded before the
    // locale is changed.
    h.initLocalization();
    Market* market = open();
    ASSERT_NE(market, nullptr);
    // The row hangs below the market, because that is where the market looks for items when it
    // collects them.
    auto& row = e.createObject("Row", &market->gameObject());
    auto& smallZero = row.addComponent<game::MarketItemSmall>();
    smallZero.valueText = &e.createObject("ZeroValue", &row).addComponent<plat::Text>();
    auto& smallFive = e.createObject("Five", &row).addComponent<game::MarketItemSmall>();
    // Values and text targets are filled in before the next step, in which the items write their
    // labels.
    smallFive.itemData.value = 5;
    smallFive.valueText = &e.createObject("FiveValue", &row).addComponent<plat::Text>();
    auto& largeGo = e.createObject("Large", &row);
    auto& large = largeGo.addComponent<game::MarketItemLarge>();
    large.itemData.value = 3;
    large.itemData.title = {"Dialogs", "title_market"};
    large.itemData.description = {"Dialogs", "market_item_hints"};
    large.title = &e.createObject("Title", &largeGo).addComponent<plat::Text>();
    large.description = &e.createObject("Description", &largeGo).addComponent<plat::Text>();
    h.step();
    EXPECT_EQ(smallZero.valueText->text(), "");
    EXPECT_EQ(smallFive.valueText->text(), "x5");
    EXPECT_EQ(large.title->text(), ""); // first written on a locale change

    // German has its own title; the item's line is still the English stand-in.
    ASSERT_TRUE(e.system<plat::Localization>().setSelectedLocale("de"));
    h.step(2);
    EXPECT_EQ(large.title->text(), "Markt");
    // The item's value of 3 is placed into the localized line.
    EXPECT_EQ(large.description->text(), "3 hints for one ad");
    // Hiding an item switches off its parent, so the whole row disappears and not just the large
    // item.
    large.showItem(false);
    EXPECT_FALSE(row.activeSelf());
    EXPECT_TRUE(plat::Log::contains("MKT_ isParentNull: False"));
    // Shown again so that the items are active when they are collected and clicked.
    row.setActive(true);

    // The items were added after the market had opened, so the collecting is run again by hand.
    market->init();
    ASSERT_EQ(market->items.size(), 3u);
    // Items come in hierarchy order: the one on the row itself, then Five, then Large as the
    // third.
    EXPECT_EQ(market->items[0].get(), &smallZero);
    EXPECT_EQ(market->items[2].get(), &large);
    const int hints = ResourceManager::shared().HintsCount();
    // Goes straight to the item's click handler, which plays an ad as the free buttons do but has
    // its own reward.
    large.clicked();
    ASSERT_TRUE(h.runUntil([&] { return ResourceManager::shared().HintsCount() == hints + 1; }, 60));
    // A closing market or a gain effect would have started within this second, so the checks below
    // can show that neither did.
    h.runFor(1.0f);
    EXPECT_TRUE(market->isSettled());
    EXPECT_TRUE(timer().CanUseRewarded());
    EXPECT_EQ(e.findObjectOfType<game::CollectHintFX>(), nullptr);
    EXPECT_EQ(closed, 0);
}

} // namespace
