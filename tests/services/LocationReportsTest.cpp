#include "services/LocationReports.h"

#include "core/progress/ResourceManager.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/DeviceMetricsService.h"
#include "platform/time/ClockService.h"
#include "platform/time/TestWallClock.h"
#include "platform/ui/Button.h"
#include "services/RewardedOffer.h"
#include "support/AdsOnline.h"
#include "support/ContentDriver.h"
#include "support/LocationRunFixture.h"
#include "ui/dialogs/AdStandInScreen.h"
#include "ui/hints/HintMarketPanel.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct AwayCase {
    const char* name;
    bool byRewardedAd; // else the player left the game for a while
    bool playTimeSent;
};

class LocationReportsAwayTest : public test::LocationRunFixture,
                                public ::testing::WithParamInterface<AwayCase> {
protected:
    void SetUp() override {
        test::adsOnline(e, false); // the player closes the ad on its screen
        LocationRunFixture::SetUp();
    }

    // With no hint left: the offer's free hint, watched for 30 s on the ad's screen and closed.
    void watchAnAdForAHint(plat::TestWallClock& clock) {
        ASSERT_TRUE(h.runUntil([] { return game::RewardedOffer::isRewardedVideoReady(); }, 600));
        game::ResourceManager::shared().setHintsCount(0);
        test::ContentDriver play(h);
        play.click(bar->uiItems[0]->gameObject());
        h.runFor(1.0f);
        play.click(hints->hintMarketPanel->freeBtn->gameObject());
        auto* screen = e.findObjectOfType<game::AdStandInScreen>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->isShown());
        clock.advance(plat::TimeSpan::fromSeconds(30));
        h.runFor(game::AdStandInScreen::kShowSeconds + 0.1f);
        play.click(screen->closeButton->gameObject());
        ASSERT_FALSE(screen->isShown());
        h.runFor(0.2f);
    }
    bool playTimeSent() const {
        for (const auto& ev : e.system<plat::AnalyticsService>().events()) {
            if (ev.name == "level_Backyard_time") {
                return true;
            }
        }
        return false;
    }
};

// Time under a full-screen ad is a pause as any other for the level metrics, but the play-time
// stopwatch keeps a first play that was interrupted only by a rewarded ad.
TEST_P(LocationReportsAwayTest, AnAdPausesTheRunAsLeavingTheGameDoes) {
    const AwayCase& c = GetParam();
    auto& clock = e.system<plat::ClockService>().useTestClock();
    auto b = buildLocation();
    start(b);
    closeSpeech();
    h.runFor(game::UIGamePlay::STARTING_SCROLL_ITEM_DURATION + 0.1f);
    clock.advance(plat::TimeSpan::fromSeconds(10));
    if (c.byRewardedAd) {
        watchAnAdForAHint(clock);
    } else {
        e.pause(true);
        clock.advance(plat::TimeSpan::fromSeconds(30));
        e.pause(false);
    }
    for (auto* f : b.findables) {
        f->found();
    }
    h.runFor(kLastItemShow);
    b.goal->finish(true);
    closeSpeech();
    const auto& sent = e.system<plat::DeviceMetricsService>().sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().name, "level_finish");
    EXPECT_EQ(sent.back().values["result"], "win");
    EXPECT_EQ(sent.back().values["time"], 10); // the 30 s away left out
    EXPECT_EQ(playTimeSent(), c.playTimeSent);
}

INSTANTIATE_TEST_SUITE_P(Away, LocationReportsAwayTest,
                         ::testing::Values(AwayCase{"ARewardedAd", true, true},
                                           AwayCase{"LeavingTheGame", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
