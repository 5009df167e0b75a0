#include "core/progress/ResourceManager.h"
#include "locations/part3/battle/BattleGame.h"
#include "locations/part3/battle/BattleRules.h"
#include "locations/part3/battle/HookControl.h"
#include "locations/part3/battle/LastItem_Battle.h"
#include "locations/part3/battle/PlayerSheriff.h"
#include "locations/part3/battle/PlayerWaldo.h"
#include "locations/part3/battle/RacoonControl.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "support/BattleSteps.h"

#include <cmath>
#include <string>

namespace {

using game::BattleRules;
using game::LocName;

// The battle as the player reaches it, opened from the third part's map.
class BattleTest : public test::BattleSteps {
protected:
    void openBattle(test::Visit visit = test::Visit::first) {
        open(LocName::Battle, visit);
        battleOpens();
        startPlay();
    }
    // Everything found on a replay, then Waldo's line and the fight.
    void toTheFight() {
        openBattle(test::Visit::replay);
        findInTurn(battleFinds());
        fightStarts();
    }
    game::BattleGame& fight() { return item<game::BattleGame>("BattleGame"); }
    const BattleRules& rules() { return *fight().rules(); }
    game::PlayerWaldo& waldo() { return item<game::PlayerWaldo>("FightWaldo"); }
    game::PlayerSheriff& sheriff() { return item<game::PlayerSheriff>("Sheriff"); }
    float tunable(const char* name) { return layout().tunable(name); }

    // Waldo swings and nobody answers; until the sheriff is down.
    void loseTheBout() {
        ASSERT_TRUE(play.runUntil([&] { return shown("RestartScreen"); }, 30.0f))
            << "the sheriff never falls";
    }
    // Steps until Waldo starts a swing.
    void untilASwing() {
        ASSERT_TRUE(play.runUntil([&] { return waldoSwings(); }, 4.0f));
    }
};

TEST_F(BattleTest, WalkthroughFromTheMapFreesTolvan) {
    openBattle();
    findInTurn(battleFinds());
    battleEnds();
    endsOnTheMap();
}

TEST_F(BattleTest, ReplayedFromTheMapToTheMapAgain) {
    openBattle(test::Visit::replay);
    findInTurn(battleFinds());
    battleEnds();
    endsOnTheMap();
}

// What a blow costs in the scene: Waldo's guard takes every right-hand punch, his teeth every
// left-hand one; the sheriff's guard up at the blow spares him and the red flash.
TEST_F(BattleTest, BlowsCostByHandAndGuard) {
    toTheFight();
    const float punch = tunable("hpForPunch");
    const float block = tunable("hpForBlock");
    int rights = 0;
    int lefts = 0;
    for (int i = 0; i < 3 && waldo().HP() > 0.5f; ++i) {
        ASSERT_TRUE(play.runUntil([&] { return touchable("PunchButton") && !waldoSwings(); }, 4.0f));
        const float before = waldo().HP();
        play.tapNow("PunchButton");
        h.runFor(tunable("punchDurationForSheriff") + 0.05f);
        const bool right = sheriff().lastPunchWasRight();
        (right ? rights : lefts)++;
        EXPECT_NEAR(before - waldo().HP(), right ? block : punch, 1e-5f) << (right ? "right" : "left");
        EXPECT_EQ(clipOf("FightWaldo"), right ? "waldo_battle_block_hit" : "waldo_battle_hit");
    }
    EXPECT_GT(rights + lefts, 0);

    // Guard up as the swing starts: its blow at 0.6 s lands on the guard.
    untilASwing();
    ASSERT_TRUE(touchable("BlockButton"));
    const int blockSounds = timesPlayed("battleSheriffBlock");
    float before = sheriff().HP();
    play.tapNow("BlockButton");
    ASSERT_TRUE(play.runUntil([&] { return sheriff().HP() < before; }, 1.0f));
    EXPECT_NEAR(before - sheriff().HP(), block, 1e-5f);
    EXPECT_EQ(timesPlayed("battleSheriffBlock"), blockSounds + 1);
    EXPECT_FALSE(shown("RedScreen")) << "a blocked blow flashes red";

    // No guard: the full blow and the red flash.
    ASSERT_TRUE(play.runUntil([&] { return !waldoSwings(); }, 1.5f));
    untilASwing();
    before = sheriff().HP();
    ASSERT_TRUE(play.runUntil([&] { return sheriff().HP() < before; }, 1.0f));
    EXPECT_NEAR(before - sheriff().HP(), punch, 1e-5f);
    EXPECT_TRUE(shown("RedScreen"));
}

// A punch that lands before the swing's blow breaks it off: the sheriff keeps his health.
TEST_F(BattleTest, APunchDuringTheSwingCancelsItsBlow) {
    toTheFight();
    ASSERT_TRUE(play.runUntil([&] { return touchable("PunchButton") && !waldoSwings(); }, 4.0f));
    untilASwing();
    ASSERT_TRUE(touchable("PunchButton"));
    play.tapNow("PunchButton");
    const float hp = sheriff().HP();
    h.runFor(1.0f);
    EXPECT_FLOAT_EQ(sheriff().HP(), hp);
    EXPECT_FALSE(waldoSwings());
}

// A button takes no click during its refill; the refill shows, and the button comes back once
// the refill time is over.
TEST_F(BattleTest, ButtonsIgnoreClicksWhileTheyRefill) {
    toTheFight();
    ASSERT_TRUE(play.runUntil([&] { return touchable("PunchButton") && !waldoSwings(); }, 4.0f));
    play.tapNow("PunchButton");
    h.runFor(0.4f);
    const float hp = waldo().HP();
    EXPECT_TRUE(shown("PunchButtonRefill"));
    EXPECT_FALSE(touchable("PunchButton"));
    play.pointer().tapObject("PunchButton"); // through the refill, as an impatient finger does
    h.runFor(0.4f);
    EXPECT_FLOAT_EQ(waldo().HP(), hp);
    h.runFor(tunable("punchLoadTime"));
    EXPECT_TRUE(touchable("PunchButton"));
    EXPECT_FALSE(shown("PunchButtonRefill"));
}

// Two lost bouts: the restart screen each time, the overlay's skip only from the second loss
// on; the skip is paid once, ends the fight once, and a second press spends nothing.
TEST_F(BattleTest, TheSkipComesWithTheSecondLossAndIsSpentOnce) {
    toTheFight();
    loseTheBout();
    EXPECT_FALSE(shown("MiniGameSkipButton"));
    EXPECT_FALSE(shown("PunchButton"));
    EXPECT_EQ(sheriff().HP(), 0.0f);
    play.tap("RestartFight");
    EXPECT_FALSE(shown("RestartScreen"));
    EXPECT_TRUE(touchable("PunchButton"));
    EXPECT_FLOAT_EQ(sheriff().HP(), 1.0f);
    EXPECT_FLOAT_EQ(waldo().HP(), 1.0f);
    loseTheBout();
    ASSERT_TRUE(shown("MiniGameSkipButton"));

    auto& goal = item<game::LastItem_Battle>("Chains");
    int ends = 0;
    goal.lastActionCompletedCallback.add([&](bool) { ++ends; });
    const int skips = game::ResourceManager::shared().SkipsCount();
    const glm::vec2 skip = play.pointer().centreOf("MiniGameSkipButton");
    play.tap("MiniGameSkipButton");
    EXPECT_EQ(game::ResourceManager::shared().SkipsCount(), skips - 1);
    EXPECT_FALSE(shown("RestartScreen"));
    EXPECT_FALSE(shown("MiniGameSkipButton")) << "the skip stays on a decided fight";
    play.pointer().tap(skip); // pressed again where it was, while the panels slide away
    EXPECT_EQ(game::ResourceManager::shared().SkipsCount(), skips - 1);
    EXPECT_EQ(rules().outcome(), BattleRules::Outcome::Skipped);
    freeTolvan();
    EXPECT_EQ(ends, 1);
    endsOnTheMap();
}

// Beaten with the skip on offer: the overlay goes with Waldo's fall, so no skip is spent on a
// won fight, and the host hears of the end once.
TEST_F(BattleTest, AWonFightTakesNoSkipAndEndsOnce) {
    toTheFight();
    loseTheBout();
    play.tap("RestartFight");
    loseTheBout();
    play.tap("RestartFight");
    ASSERT_TRUE(shown("MiniGameSkipButton")); // up for the bouts that follow
    const int skips = game::ResourceManager::shared().SkipsCount();
    const glm::vec2 skip = play.pointer().centreOf("MiniGameSkipButton");
    winTheFight();
    EXPECT_FALSE(shown("MiniGameSkipButton"));
    play.pointer().tap(skip); // during Waldo's fall
    EXPECT_EQ(game::ResourceManager::shared().SkipsCount(), skips);
    EXPECT_EQ(rules().outcome(), BattleRules::Outcome::WaldoLost);
    // The last punch's refill runs out while Waldo falls: the button stays off all the same.
    h.runFor(tunable("punchLoadTime"));
    ASSERT_TRUE(shown("BattleGame"));
    EXPECT_FALSE(touchable("PunchButton"));
    EXPECT_FALSE(touchable("BlockButton"));
    auto& goal = item<game::LastItem_Battle>("Chains");
    int ends = 0;
    goal.lastActionCompletedCallback.add([&](bool) { ++ends; });
    // The host is told once, however often the game over is asked for.
    goal.OnGameFinished();
    freeTolvan();
    EXPECT_EQ(ends, 1);
    endsOnTheMap();
}

// The lock as the player meets it: no wheel starts on its code symbol, the wheels turn only up
// close, and a click on the lock's body zooms out and leaves them off.
TEST_F(BattleTest, TheLockZoomsInAndOutAndOpensOnlyOnTheBannersCode) {
    openBattle(test::Visit::replay);
    const std::vector<int> code = bannerCode();
    ASSERT_EQ(code, layout().tunableInts("lockCode"));
    for (int w = 0; w < 3; ++w) {
        EXPECT_NE(wheelShows(w), code[static_cast<std::size_t>(w)]) << "wheel " << w;
        EXPECT_FALSE(touchable("LockWheel" + std::to_string(w)));
    }
    zoomToTheLock();
    const int first = wheelShows(0);
    play.tap("LockWheel0");
    EXPECT_EQ(wheelShows(0), (first + 1) % 4);
    zoomOutOfTheLock(); // a click on the body up close zooms out
    EXPECT_TRUE(touchable("DoorLock"));
    EXPECT_FALSE(touchable("LockWheel0"));
    // The hook waits behind the door, and after it for the rope.
    EXPECT_FALSE(touchable("Hook"));
    openTheLock();
    EXPECT_FALSE(shown("DoorLock"));
    const glm::vec2 home = at("Hook");
    use("Hook", "HookOnRope");
    h.runFor(0.6f);
    EXPECT_LT(glm::distance(at("Hook"), home), 1e-3f) << "the hook hangs on no rope";
    EXPECT_TRUE(shown("CageDoor"));
}

// The racoon walks out with the fish and the open cage in either order; the eyes blink until
// then.
TEST_F(BattleTest, TheRacoonComesOutForFoodAndAnOpenCageInEitherOrder) {
    openBattle(test::Visit::replay);
    auto& racoon = item<game::RacoonControl>("Controls");
    use("Fish", "FishByCage");
    h.runFor(3.0f);
    EXPECT_FALSE(racoon.isOut());
    EXPECT_FALSE(shown("RacoonFound"));
    openTheLock();
    use("Rope", "RopeOnBeam");
    h.runFor(0.4f);
    use("Hook", "HookOnRope");
    ASSERT_TRUE(play.runUntil([&] { return touchable("RacoonFound"); }, 4.0f));
    EXPECT_TRUE(racoon.isOut());
    EXPECT_FALSE(shown("RacoonEyes"));
    EXPECT_FALSE(shown("CageDoor"));
}

// Props that wait for their chain: the magnet before the rock is away, a missed bolt, and Tolvan
// clicked before the fight.
TEST_F(BattleTest, PropsWaitForTheirWholeChain) {
    openBattle(test::Visit::replay);
    const glm::vec2 magnetHome = at("Magnet");
    use("Magnet", "KeyHole");
    h.runFor(0.6f);
    EXPECT_LT(glm::distance(at("Magnet"), magnetHome), 1e-3f)
        << "the magnet reached the key through the rock";

    // A bolt not caught fades, and the cloud can be double-clicked again.
    play.doubleTap("ThunderCloud");
    EXPECT_FALSE(touchable("ThunderCloud"));
    ASSERT_TRUE(play.runUntil([&] { return touchable("Lightning"); }, 1.0f));
    ASSERT_TRUE(play.runUntil([&] { return !shown("Lightning"); }, 2.0f));
    EXPECT_TRUE(touchable("ThunderCloud"));
    EXPECT_EQ(storedMask() & 0b10, 0b10) << "a replay keeps what was stored";

    // Before the fight Tolvan only asks for help, and stays touchable.
    play.tap("Tolvan");
    EXPECT_EQ(clipOf("Tolvan"), "help");
    ASSERT_TRUE(play.runUntil([&] { return clipOf("Tolvan") == "idle"; }, 2.0f));
    EXPECT_TRUE(touchable("Tolvan"));
    EXPECT_FALSE(item<game::LastItem_Battle>("Chains").isTolvanReleased);
}

} // namespace
