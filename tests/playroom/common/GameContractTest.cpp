/*
 * Pins down the rules shared by the mini games: how handlers are registered and called, which
 * names the game types have, and how a run reports its end to the host. Multicast handlers are
 * known by a HandlerId, an owner address with an optional number. GameRun tells a
 * LocationGameplayListener that a run is over, so its tests use a host component that counts those
 * calls.
 */
#include "platform/log/Log.h"
#include "playroom/common/GameRun.h"
#include "playroom/common/LocationGameplayListener.h"
#include "playroom/common/MiniGameType.h"
#include "playroom/common/Multicast.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::PlayRoom::HandlerId;
using game::PlayRoom::MiniGameType;

TEST(Multicast, DuplicateRegistrationsRunTwiceAndRemovalTakesOneAway) {
    game::PlayRoom::Multicast<int> ev;
    std::vector<std::string> calls;
    int a = 0, b = 0;
    const HandlerId ida{&a}, idb{&b};
    ev.Add(ida, [&](int v) { calls.push_back("a" + std::to_string(v)); });
    ev.Add(idb, [&](int v) { calls.push_back("b" + std::to_string(v)); });
    ev.Add(ida, [&](int v) { calls.push_back("a" + std::to_string(v)); });
    ev.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "a7"}));

    calls.clear();
    // Removal takes the latest registration under the id. Had it taken the first, the next call
    // would give b1 before a1.
    EXPECT_TRUE(ev.Remove(ida));
    EXPECT_EQ(ev.Count(ida), 1u);
    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));

    EXPECT_TRUE(ev.Remove(ida));
    EXPECT_FALSE(ev.Remove(ida)); // nothing left under that id
    calls.clear();
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2"}));
}

TEST(Multicast, HandlersChangingTheListRunOverASnapshot) {
    game::PlayRoom::Multicast<> ev;
    int owner = 0;
    int secondCalls = 0, lateCalls = 0;
    // The number beside the owner tells handlers of one owner apart, so this one can remove its
    // neighbour and add another while the list is being called.
    ev.Add({&owner, 0}, [&] {
        ev.Remove({&owner, 1});
        ev.Add({&owner, 2}, [&] { ++lateCalls; });
    });
    ev.Add({&owner, 1}, [&] { ++secondCalls; });
    ev.Invoke();
    EXPECT_EQ(secondCalls, 1); // removed during the call, but in this call's snapshot
    EXPECT_EQ(lateCalls, 0);   // added during the call: runs from the next one
    // The first handler runs again here and adds a second late one, but this call's snapshot holds
    // just the one from before, so lateCalls is 1.
    ev.Invoke();
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(lateCalls, 1);
}

TEST(MiniGameType, MemberNamesAreTheStoredNames) {
    const std::pair<MiniGameType, const char*> cases[] = {
        {MiniGameType::FloppyBall, "FloppyBall"},   {MiniGameType::PlatformJump, "PlatformJump"},
        {MiniGameType::RadadRunner, "RadadRunner"}, {MiniGameType::Ducks, "Ducks"},
        {MiniGameType::Battle, "Battle"},           {MiniGameType::Tetris, "Tetris"},
    };
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(game::PlayRoom::MiniGameTypeName(type), name);
    }
    // A value outside the listed types gives an empty name.
    EXPECT_EQ(game::PlayRoom::MiniGameTypeName(static_cast<MiniGameType>(9)), "");
}

// Overrides only OnGameFinished, so the score methods called on it are the listener's defaults.
class CountingHost : public plat::Component, public game::PlayRoom::LocationGameplayListener {
public:
    int finished = 0;
    void OnGameFinished() override { ++finished; }
};

TEST(GameRun, FinishReachesTheHostOncePerRun) {
    test::Harness h;
    auto& host = h.engine().createObject("Host").addComponent<CountingHost>();
    game::PlayRoom::GameRun run;
    run.Begin(host);
    EXPECT_TRUE(run.Finish());
    EXPECT_FALSE(run.Finish());
    EXPECT_EQ(host.finished, 1);
    // Restart arms Finish again and keeps the host, with no second Begin.
    run.Restart();
    EXPECT_FALSE(run.IsFinished());
    EXPECT_TRUE(run.Finish());
    EXPECT_EQ(host.finished, 2);
}

TEST(GameRun, AHostThatIsGoneReadsAsNone) {
    test::Harness h;
    auto& go = h.engine().createObject("Host");
    auto& host = go.addComponent<CountingHost>();
    game::PlayRoom::GameRun run;
    run.Begin(host);
    h.engine().destroy(go);
    // The step lets the destruction take effect. From here on host refers to a dead object, so the
    // test asks only the run.
    h.step();
    EXPECT_FALSE(run.HasListener());
    EXPECT_TRUE(run.Finish()); // the run ends without a host to tell
    EXPECT_EQ(run.Score(), 0);
}

TEST(LocationGameplayListener, ScoreQueriesLogAndAnswerZero) {
    test::Harness h;
    auto& host = h.engine().createObject("Host").addComponent<CountingHost>();
    // Empties the recent messages, so that the checks below can only find ones logged in this
    // test.
    plat::Log::clearRecent();
    // The score handed in is not kept: both queries still answer 0.
    host.OnScoreReceived(5, MiniGameType::RadadRunner);
    EXPECT_EQ(host.GetScore(), 0);
    EXPECT_EQ(host.GetHighScore(), 0);
    EXPECT_TRUE(plat::Log::contains("GetScore is not implemented"));
    EXPECT_TRUE(plat::Log::contains("GetHighScore is not implemented"));
}

} // namespace
