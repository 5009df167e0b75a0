/*
 * Runs the ads manager against the on-screen ad panel and checks what the player sees and which
 * callbacks fire when an ad is shown and closed. watchAndClose() takes one ad from its opening to
 * its close, and the tests read their counters around it, since the result arrives on a later
 * frame than the close. One test does this in the booted game; the others build just the ad
 * services on an empty stage and choose how a rewarded ad ends. An ad has to be loaded before it
 * is shown, so each test first waits in adsReady().
 */
#include "ui/dialogs/AdStandInScreen.h"

#include "core/hub/GameManager.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/AdsService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/FirebaseControl.h"
#include "services/InternetConnectivityManager.h"
#include "services/XmasEventTimeManager.h"
#include "support/AdsOnline.h"
#include "support/ContentDriver.h"
#include "support/MainSceneBoot.h"
#include "support/ScreenChecks.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::AdsManager;
using game::AdStandInScreen;
using Outcome = plat::AdsService::ShowOutcome;

// Waits up to 600 frames for both kinds of ad and gives false on a timeout. Called again after an
// ad has been shown, it also proves that the next one gets loaded.
bool adsReady(test::GameHarness& h, AdsManager& ads) {
    return h.runUntil([&] { return ads.IsRewardedVideoReady() && ads.IsInterstitialLoaded(); }, 60 * 10);
}

// The panel shows; the close button comes once the countdown has run out, and closes it.
void watchAndClose(test::GameHarness& h, AdStandInScreen& screen, const std::string& slot) {
    h.step(2);
    // An ASSERT that fails in here leaves this helper alone; the calling test carries on with its
    // own checks.
    ASSERT_TRUE(screen.panel->activeInHierarchy());
    EXPECT_EQ(screen.title->text(), "Ad stand-in: " + slot);
    EXPECT_EQ(screen.countdown->text(), "Closes in 5");
    EXPECT_FALSE(screen.closeButton->gameObject().activeInHierarchy());
    // The ad covers the game: only its own panel is there to read and touch.
    test::ScreenCheckOptions onThePanel;
    onThePanel.scope = {screen.panel.get()};
    EXPECT_SCREEN_OK(h, onThePanel);
    // The button is still inactive, so the click goes to the point where it will appear instead of
    // to the object. The panel staying open shows that the spot does not react early.
    const glm::vec2 closeAt = plat::RectTransform::of(screen.closeButton->gameObject()).screenRect().center();
    test::ContentDriver(h).click(closeAt); // nothing to close with yet
    EXPECT_TRUE(screen.panel->activeInHierarchy());
    // The frames already stepped count towards the countdown as well, so a full kShowSeconds more
    // is enough to run it out.
    h.runFor(AdStandInScreen::kShowSeconds);
    ASSERT_TRUE(screen.closeButton->gameObject().activeInHierarchy());
    EXPECT_EQ(screen.countdown->text(), "The ad is over");
    EXPECT_SCREEN_OK(h, onThePanel);
    test::ContentDriver(h).click(screen.closeButton->gameObject());
    EXPECT_FALSE(screen.panel->activeInHierarchy());
}

TEST(AdStandInScreenTest, TheBootedGameShowsARewardedAdOnItsPanelAndRewardsOnClose) {
    test::GameHarness h;
    test::adsOnline(h.engine(), false);
    ASSERT_NE(test::bootMainSceneToMap(h), nullptr);
    ASSERT_NE(game::InternetConnectivityManager::shared(), nullptr);
    EXPECT_TRUE(game::InternetConnectivityManager::shared()->IsConnected());
    EXPECT_NE(game::XmasEventTimeManager::shared(), nullptr);
    AdsManager* ads = game::GameManager::shared()->adsManager.get();
    auto* screen = h.engine().findObjectOfType<AdStandInScreen>();
    ASSERT_TRUE(ads && screen);
    ASSERT_TRUE(adsReady(h, *ads));
    EXPECT_FALSE(screen->panel->activeInHierarchy());

    int rewards = 0;
    ads->ShowRewardedVideo([&] { ++rewards; });
    watchAndClose(h, *screen, "rewarded ad");
    EXPECT_EQ(rewards, 0); // the reward follows the close on a later frame
    h.step(2);
    EXPECT_EQ(rewards, 1);
    // Loading the next ad takes more frames, and the reward count is read once more after them to
    // catch a second grant.
    EXPECT_TRUE(adsReady(h, *ads)); // and the next one is loaded
    EXPECT_EQ(rewards, 1);
}

// The ads with their screen on an empty stage, for the outcomes.
struct AdsOnScreen {
    // Declared before the engine reference, which is initialised from it.
    test::GameHarness h;
    plat::Engine& e = h.engine();
    AdsManager* ads = nullptr;
    AdStandInScreen* screen = nullptr;

    explicit AdsOnScreen(Outcome rewardedOutcome) {
        test::adsOnline(e, false);
        plat::AdsService::Script script;
        script.show = rewardedOutcome;
        // Set before the manager is created, so it cannot load or show a rewarded ad under another
        // outcome. Interstitials are not scripted here.
        e.system<plat::AdsService>().setScript(plat::AdsService::Kind::Rewarded, script);
        e.createObject("Watcher").addComponent<game::InternetConnectivityManager>();
        e.createObject("FirebaseControl").addComponent<game::FirebaseControl>();
        ads = &e.createObject("AdsManager").addComponent<AdsManager>();
        screen = &AdStandInScreen::build(e);
    }
};

TEST(AdStandInScreenTest, AnInterstitialEndsItsWaitOnceClosed) {
    // The outcome applies to rewarded ads, so it has no bearing on the interstitial shown below.
    AdsOnScreen a(Outcome::Reward);
    ASSERT_TRUE(adsReady(a.h, *a.ads));
    int finished = 0;
    a.ads->showInterstitial([&] { ++finished; });
    watchAndClose(a.h, *a.screen, "interstitial ad");
    EXPECT_EQ(finished, 0);
    a.h.runFor(1.0f);
    EXPECT_EQ(finished, 1);
}

TEST(AdStandInScreenTest, ARewardedAdClosedWithoutItsRewardGrantsNothing) {
    AdsOnScreen a(Outcome::Closed);
    ASSERT_TRUE(adsReady(a.h, *a.ads));
    int rewards = 0;
    a.ads->ShowRewardedVideo([&] { ++rewards; });
    watchAndClose(a.h, *a.screen, "rewarded ad");
    // In the booted game the reward comes within two frames of the close; a whole second without
    // one shows that none is on its way.
    a.h.runFor(1.0f);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(adsReady(a.h, *a.ads));
}

} // namespace
