/*
 * Checks the ads manager against a scripted ads service, recorded analytics events and a web
 * client whose probe answer the test controls. The Ads struct holds these parts; its start()
 * creates the watcher, the Firebase control and the manager, then runs long enough for both slots
 * to load. A script has to be set before start() to affect the first loads. Tests that look at the
 * time before the set-up, or at a missing watcher, create the manager themselves instead of
 * calling start().
 */
#include "services/AdsManager.h"

#include "core/util/Utils.h"
#include "platform/log/Log.h"
#include "platform/net/RecordingWebClient.h"
#include "platform/net/WebService.h"
#include "platform/prefs/Prefs.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/Settings.h"
#include "platform/ui/Button.h"
#include "services/FirebaseControl.h"
#include "services/InternetConnectivityManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::AdsManager;
using Kind = plat::AdsService::Kind;
using Outcome = plat::AdsService::ShowOutcome;

// The ads manager on the analytics services and the connectivity watcher, its ads service and the
// watcher's probe scripted per test (online unless told otherwise).
struct Ads {
    // Has to stay the first member: the references and the probe address below are initialised
    // from its engine, in order of declaration.
    test::GameHarness h;
    plat::AdsService& service = h.engine().system<plat::AdsService>();
    plat::AnalyticsService& analytics = h.engine().system<plat::AnalyticsService>();
    plat::RecordingWebClient& web =
        h.engine().system<plat::WebService>().useClient<plat::RecordingWebClient>();
    // The first probe address in the settings, whose answers online() and offline() script; at()
    // throws if the list is empty.
    const std::string probe =
        h.engine().system<plat::Settings>().getStringList(game::Utils::kProbeAddressesSetting).at(0);
    AdsManager* ads = nullptr;
    int rewardedLoaded = 0;
    int shownCallbacks = 0;

    Ads() { online(); }

    // Changes only what the next probe will get; the watcher notices when it probes again, so
    // tests let time pass after a switch.
    void online() { web.respondOk(probe); }
    void offline() { web.failTransport(probe); }
    void watch() { h.engine().createObject("Watcher").addComponent<game::InternetConnectivityManager>(); }
    void start() {
        watch();
        h.engine().createObject("FirebaseControl").addComponent<game::FirebaseControl>();
        ads = &h.engine().createObject("AdsManager").addComponent<AdsManager>();
        // Attached before any time runs, so that the first rewarded load is counted too.
        ads->OnRewardedLoaded += [this] { ++rewardedLoaded; };
        ads->rewardedShowCallback += [this] { ++shownCallbacks; };
        h.runFor(6.5f); // set-up after 3 s, the interstitial 3 s after that
    }
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics.events()) {
            names.push_back(e.name);
        }
        return names;
    }
};

TEST(AdsManagerTest, BothSlotsLoadFromTheSettingsWithTheConsentFlag) {
    for (bool consent : {false, true}) {
        SCOPED_TRACE(consent ? "consent" : "no consent");
        Ads a;
        if (consent) {
            // Written before start(), so that it is in place when the load requests are built.
            // With 1 stored the requests carry npa "0"; with nothing stored they carry "1".
            a.h.engine().system<plat::Prefs>().setInt("cons", 1);
        }
        a.start();
        EXPECT_TRUE(a.ads->isInitRequestFinished());
        EXPECT_TRUE(a.ads->IsInterstitialLoaded());
        EXPECT_TRUE(a.ads->IsRewardedVideoReady());
        EXPECT_EQ(a.rewardedLoaded, 1);
        const auto& settings = a.h.engine().system<plat::Settings>();
        for (auto [kind, key] : {std::pair{Kind::Interstitial, "ads.interstitialUnitId"},
                                 std::pair{Kind::Rewarded, "ads.rewardedUnitId"}}) {
            // A pair of the unit id and the request; it is empty if that slot was never asked for,
            // hence the assert before it is read.
            const auto& load = a.service.lastLoad(kind);
            ASSERT_TRUE(load);
            EXPECT_EQ(load->first, settings.getString(key));
            EXPECT_EQ(load->second.keywords,
                      (std::vector<std::string>{settings.getString("ads.targetingKeyword")}));
            EXPECT_EQ(load->second.extras.at("npa"), consent ? "0" : "1");
            // Unit ids and the targeting keyword must not turn up in the log.
            EXPECT_FALSE(plat::Log::contains(settings.getString(key)));
        }
        EXPECT_FALSE(plat::Log::contains(settings.getString("ads.targetingKeyword")));
    }
}

TEST(AdsManagerTest, AdInitializedNamesEachAdapterInOrder) {
    Ads a;
    a.service.setAdapters({{"first", true}, {"second", false}, {"third", true}});
    a.start();
    ASSERT_FALSE(a.analytics.events().empty());
    const auto it = std::find_if(a.analytics.events().begin(), a.analytics.events().end(),
                                 [](const auto& e) { return e.name == "ad_initialized"; });
    ASSERT_NE(it, a.analytics.events().end());
    using P = plat::AnalyticsService::Parameter;
    // The position becomes part of the parameter's name and the state a suffix of its value: the
    // second adapter, not ready, gives adapter_1 with second_not_ready. The comparison covers the
    // order as well.
    EXPECT_EQ(it->parameters, (std::vector<P>{{"adapter_0", std::string("first_ready")},
                                              {"adapter_1", std::string("second_not_ready")},
                                              {"adapter_2", std::string("third_ready")}}));
}

// Both slots get the same failure, and the load counts must still be 1 after 30 more seconds.
TEST(AdsManagerTest, AFailedLoadIsReportedAndNotRetried) {
    Ads a;
    plat::AdsService::Script failing;
    failing.loads = false;
    failing.errorCode = 7;
    failing.errorMessage = "scripted failure";
    a.service.setScript(Kind::Rewarded, failing);
    a.service.setScript(Kind::Interstitial, failing);
    a.start();
    a.h.runFor(30.0f);
    EXPECT_FALSE(a.ads->IsRewardedVideoReady());
    EXPECT_FALSE(a.ads->IsInterstitialLoaded());
    EXPECT_EQ(a.service.loadCount(Kind::Rewarded), 1);
    EXPECT_EQ(a.service.loadCount(Kind::Interstitial), 1);
    using P = plat::AnalyticsService::Parameter;
    std::vector<std::vector<P>> errors;
    for (const auto& e : a.analytics.events()) {
        if (e.name == "ad_error") {
            errors.push_back(e.parameters);
        }
    }
    // The rewarded error comes first because the interstitial is requested later. The numeric code
    // 7 is sent as text.
    EXPECT_EQ(errors, (std::vector<std::vector<P>>{{{"errorCode", std::string("7")},
                                                    {"adType", std::string("rewarded")},
                                                    {"mediationFramework", std::string("nullEmpty")}},
                                                   {{"errorCode", std::string("7")},
                                                    {"adType", std::string("interstitial")},
                                                    {"mediationFramework", std::string("nullEmpty")}}}));
    EXPECT_TRUE(plat::Log::contains("scripted failure"));
}

struct ShowCase {
    const char* label;
    Outcome outcome;
    // True where the ad gets on screen and the test has to close it; a failed show never gets that
    // far.
    bool closeOnScreen;
    int expectRewards;
};

TEST(AdsManagerTest, ARewardedShowGrantsOnlyAnEarnedRewardAndReloads) {
    const std::vector<ShowCase> cases = {
        {"closed with the reward", Outcome::Reward, true, 1},
        {"closed without the reward", Outcome::Closed, true, 0},
        {"failed to show", Outcome::Failed, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Ads a;
        plat::AdsService::Script script;
        script.show = c.outcome;
        a.service.setScript(Kind::Rewarded, script);
        a.start();
        ASSERT_TRUE(a.ads->IsRewardedVideoReady());
        int rewards = 0;
        a.ads->ShowRewardedVideo([&] { ++rewards; });
        // The callback has fired by the time the call returns, even for a show that will fail, and
        // the slot stops being ready just as early.
        EXPECT_EQ(a.shownCallbacks, 1);
        EXPECT_FALSE(a.ads->IsRewardedVideoReady());
        a.h.step(2);
        if (c.closeOnScreen) {
            EXPECT_EQ(a.service.showing(), Kind::Rewarded);
            a.service.closeShowing();
        }
        a.h.runFor(1.0f);
        EXPECT_EQ(rewards, c.expectRewards);
        // One load from the start and one after the show. The reload is expected in all three
        // cases, the failed show included.
        EXPECT_EQ(a.service.loadCount(Kind::Rewarded), 2);
        EXPECT_TRUE(a.ads->IsRewardedVideoReady());
        EXPECT_EQ(a.rewardedLoaded, 2);
    }
}

TEST(AdsManagerTest, WithoutAReadyAdNothingIsShownOrCalled) {
    Ads a;
    int calls = 0;
    // No watcher is created, so the manager never sets up and both slots stay empty. All three
    // callbacks share one counter, so a total of 1 also shows that neither rewarded callback ran.
    a.ads = &a.h.engine().createObject("AdsManager").addComponent<AdsManager>();
    a.h.step();
    a.ads->ShowRewardedVideo([&] { ++calls; }, [&] { ++calls; });
    a.ads->showInterstitial([&] { ++calls; });
    a.h.runFor(1.0f);
    EXPECT_EQ(calls, 1); // only the interstitial's finished action, at once
}

TEST(AdsManagerTest, AnInterstitialCallsItsFinishedActionOnceAndReloads) {
    for (Outcome outcome : {Outcome::Closed, Outcome::Failed}) {
        SCOPED_TRACE(outcome == Outcome::Closed ? "closed" : "failed to show");
        Ads a;
        plat::AdsService::Script script;
        script.show = outcome;
        a.service.setScript(Kind::Interstitial, script);
        a.start();
        ASSERT_TRUE(a.ads->IsInterstitialLoaded());
        int finished = 0;
        a.ads->showInterstitial([&] { ++finished; });
        a.h.step(2);
        // A failed show finishes by itself within the two frames, while a shown ad waits until it
        // is closed.
        EXPECT_EQ(finished, outcome == Outcome::Failed ? 1 : 0);
        a.service.closeShowing();
        // The second close must not run the finished action again; after a failed show neither
        // close may add to the count.
        a.service.closeShowing();
        a.h.runFor(4.0f);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(a.service.loadCount(Kind::Interstitial), 2);
        EXPECT_TRUE(a.ads->IsInterstitialLoaded());
    }
}

// The probe fails for the whole of start() and 10 seconds more, and no load may be requested in
// that time.
TEST(AdsManagerTest, OfflineAtStartSetsUpOnTheFirstConnection) {
    Ads a;
    a.offline();
    a.start();
    a.h.runFor(10.0f);
    EXPECT_FALSE(a.ads->isInitRequestFinished());
    EXPECT_EQ(a.service.loadCount(Kind::Rewarded), 0);
    a.online();
    a.h.runFor(6.0f); // the next probe, then the 3 s wait of the set-up
    EXPECT_TRUE(a.ads->isInitRequestFinished());
    // The interstitial is requested 3 seconds after the set-up, so it needs this further wait.
    a.h.runFor(3.5f);
    EXPECT_TRUE(a.ads->IsRewardedVideoReady());
    EXPECT_TRUE(a.ads->IsInterstitialLoaded());
}

TEST(AdsManagerTest, NothingStartsBeforeTheConnectivityWatcherExists) {
    Ads a;
    // The log is shared by the whole process; the start message of an earlier test would otherwise
    // break the check below.
    plat::Log::clearRecent();
    a.ads = &a.h.engine().createObject("AdsManager").addComponent<AdsManager>();
    a.h.runFor(10.0f);
    EXPECT_FALSE(plat::Log::contains("ADS__ START 22"));
    EXPECT_EQ(a.service.loadCount(Kind::Rewarded), 0);
    // The manager was created first and must pick up a watcher that appears later.
    a.watch();
    a.h.runFor(7.0f);
    EXPECT_TRUE(plat::Log::contains("ADS__ START 22"));
    EXPECT_TRUE(a.ads->IsRewardedVideoReady());
    EXPECT_TRUE(a.ads->IsInterstitialLoaded());
}

// The two slots are missing for different reasons: the rewarded load was answered with a failure,
// while the interstitial's was never answered and is still pending. Only the failed one may be
// requested again.
TEST(AdsManagerTest, BackOnlineAfterTheSetUpAMissingSlotIsAskedForOnce) {
    Ads a;
    plat::AdsService::Script failing;
    failing.loads = false;
    a.service.setScript(Kind::Rewarded, failing);
    plat::AdsService::Script silent;
    silent.answers = false;
    a.service.setScript(Kind::Interstitial, silent);
    a.start();
    a.h.runFor(10.0f);
    ASSERT_TRUE(a.ads->isInitRequestFinished());
    EXPECT_EQ(a.service.loadCount(Kind::Rewarded), 1);
    EXPECT_EQ(a.service.loadCount(Kind::Interstitial), 1);

    // The default script loads successfully, so the next rewarded request will fill the slot.
    a.service.setScript(Kind::Rewarded, {});
    a.offline();
    // Long enough for a probe to fail, so that the watcher sees a real change from offline to
    // online afterwards.
    a.h.runFor(6.5f);
    a.online();
    a.h.runFor(7.0f);
    EXPECT_EQ(a.service.loadCount(Kind::Rewarded), 2);
    EXPECT_TRUE(a.ads->IsRewardedVideoReady());
    // The interstitial's load is still out: no second request beside it.
    EXPECT_EQ(a.service.loadCount(Kind::Interstitial), 1);
    EXPECT_FALSE(a.ads->IsInterstitialLoaded());
}

// Both forms are registered before any ad exists: one is a routine that switches a button on, the
// other takes a callback.
TEST(AdsManagerTest, EnableWhenReadyWaitsForARewardedAd) {
    Ads a;
    a.watch();
    a.ads = &a.h.engine().createObject("AdsManager").addComponent<AdsManager>();
    auto& button = a.h.engine().createObject("FreeHint").addComponent<plat::Button>();
    a.ads->startRoutine(a.ads->EnableWhenReady(plat::Handle<plat::Button>(&button)));
    int ready = 0;
    a.ads->EnableWhenReady([&] { ++ready; });
    // No frame has been stepped yet: the routine turns the button off as soon as it is started.
    EXPECT_FALSE(button.interactable());
    a.h.runFor(3.0f);
    EXPECT_FALSE(button.interactable());
    EXPECT_EQ(ready, 0);
    a.h.runFor(1.0f);
    ASSERT_TRUE(a.ads->IsRewardedVideoReady());
    EXPECT_TRUE(button.interactable());
    EXPECT_EQ(ready, 1);
    a.h.runFor(2.0f);
    // The callback runs once for the wait, not again on later frames while the ad stays ready.
    EXPECT_EQ(ready, 1);
}

} // namespace
