/*
 * Checks how the ad service answers loads and shows, with its behaviour set by settings, by a
 * script or left at the defaults. A load hands an ad id to its callback while the engine is
 * stepped; that id is then shown with callbacks for reward, close and failure. The tests step
 * enough frames for each answer and call closeShowing in place of the player.
 */
#include "platform/sdk/AdsService.h"

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/Settings.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using plat::AdsService;
using Kind = AdsService::Kind;

// Writes down the app's pauses and resumes among the ad's answers.
class PauseLog : public plat::Component {
public:
    // Not owned; has to point at a live vector before an ad can pause the app.
    std::vector<std::string>* log = nullptr;
    void onAppPaused(bool paused) override { log->push_back(paused ? "paused" : "resumed"); }
};

// How many frames a load takes to answer, or nothing when it never does within a second.
std::optional<int> framesToAnswer(test::Harness& h, AdsService& ads, Kind kind) {
    bool answered = false;
    ads.load(kind, "unit", {},
             [&](std::optional<AdsService::AdId>, std::optional<AdsService::LoadError>) { answered = true; });
    // The check comes before the step, so 0 would mean an answer inside load itself and 5 an
    // answer during the fifth step.
    for (int frame = 0; frame <= 60; ++frame) {
        if (answered) {
            return frame;
        }
        h.step();
    }
    return std::nullopt;
}

TEST(AdsServiceTest, TheSettingsScriptDelayedAndSilentLoads) {
    test::Harness h;
    const plat::Settings settings(nlohmann::ordered_json::parse(R"({"services": {"ads": {
        "interstitial": {"answerFrames": 5},
        "rewarded": {"answers": false}}}})"));
    AdsService ads(h.engine(), &settings);
    EXPECT_EQ(framesToAnswer(h, ads, Kind::Interstitial), 5);
    EXPECT_EQ(framesToAnswer(h, ads, Kind::Rewarded), std::nullopt);
    // A load counts when it is asked for, even if no answer ever comes.
    EXPECT_EQ(ads.loadCount(Kind::Rewarded), 1);

    AdsService plain(h.engine(), nullptr);
    EXPECT_EQ(framesToAnswer(h, plain, Kind::Rewarded), 1); // a later frame, never at once
}

TEST(AdsServiceTest, AShownAdStaysUntilClosedUnlessToldToCloseItself) {
    for (bool autoClose : {false, true}) {
        SCOPED_TRACE(autoClose ? "closes itself" : "stays");
        test::Harness h;
        AdsService ads(h.engine(), nullptr);
        ads.setAutoClose(autoClose);
        std::optional<AdsService::AdId> id;
        // The id stays empty if the load answers with an error, so the assertion below catches
        // that as well as silence.
        ads.load(Kind::Rewarded, "unit", {}, [&](auto ad, auto) { id = ad; });
        h.step(2);
        ASSERT_TRUE(id);
        int rewards = 0;
        int closes = 0;
        ads.show(*id, {[&] { ++rewards; }, [&] { ++closes; }, nullptr});
        h.step(5);
        EXPECT_EQ(ads.showing().has_value(), !autoClose);
        // When the ad has closed itself there is nothing left to close, and this call must not add
        // a second close.
        ads.closeShowing();
        h.step(2);
        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(ads.showing());
    }
}

// One way a show can end, with the full log expected from it; comparing whole vectors checks the
// order as well.
struct PauseCase {
    const char* name;
    AdsService::ShowOutcome outcome;
    std::vector<std::string> seen; // after the player closed the ad, when it was shown
};

// A full-screen ad pauses the game while it is on; one that fails to show never covers it.
TEST(AdsServiceTest, AShownAdPausesTheGameUntilThePlayerClosesIt) {
    // The game resumes before any answer arrives, and the reward comes before the close. An ad
    // closed early gives no reward, and a failed one never pauses.
    const std::vector<PauseCase> cases = {
        {"rewarded", AdsService::ShowOutcome::Reward, {"paused", "resumed", "reward", "closed"}},
        {"closed early", AdsService::ShowOutcome::Closed, {"paused", "resumed", "closed"}},
        {"failed", AdsService::ShowOutcome::Failed, {"failed"}},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::Harness h;
        std::vector<std::string> seen;
        // The component and the ad callbacks write to the same vector, which is what makes their
        // order comparable.
        h.engine().createObject("PauseLog").addComponent<PauseLog>().log = &seen;
        AdsService ads(h.engine(), nullptr);
        AdsService::Script script;
        // Only the outcome of the show is changed, so the load still answers as it does by
        // default.
        script.show = c.outcome;
        ads.setScript(Kind::Rewarded, script);
        std::optional<AdsService::AdId> id;
        ads.load(Kind::Rewarded, "unit", {}, [&](auto ad, auto) { id = ad; });
        h.step(2);
        ASSERT_TRUE(id);
        ads.show(*id, {[&] { seen.push_back("reward"); }, [&] { seen.push_back("closed"); },
                       [&](const std::string&) { seen.push_back("failed"); }});
        h.step(3);
        // Skipped for the failed case, where nothing is on screen. For the others the log holds
        // only the pause, so the reward waits until the ad is closed.
        if (ads.showing()) {
            EXPECT_EQ(seen, std::vector<std::string>{"paused"});
            ads.closeShowing();
        }
        h.step(2);
        EXPECT_EQ(seen, c.seen);
    }
}

} // namespace
