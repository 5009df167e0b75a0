#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefSpin.h"
#include "locations/part3/dungeon/CandleControl_2.h"
#include "locations/part3/dungeon/CandlesControl.h"
#include "locations/part3/dungeon/DungeonDogControl.h"
#include "locations/part3/dungeon/DungeonMiniGameCntrol.h"
#include "locations/part3/dungeon/DungeonPipeControl.h"
#include "locations/part3/dungeon/DungeonToiletControl.h"
#include "locations/part3/dungeon/LastItem_Dungeon.h"
#include "locations/part3/dungeon/LocDungeon.h"
#include "locations/part3/dungeon/PipeVintSpin.h"
#include "locations/part3/dungeon/ShadowCupControl.h"
#include "locations/part3/dungeon/WaterBucketControl.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "support/DungeonSteps.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using game::LocName;
using game::SwipeDirection;

// The dungeon as the player reaches it from the third part's map.
class DungeonVisitTest : public test::DungeonSteps {
protected:
    test::FindSteps everything() { return dungeonFinds(); }
    // Waldo calls out as soon as the sheriff has looked round.
    void enter(test::Visit visit) {
        open(LocName::Dungeon, visit);
        startPlay();
        waldoCallsOut();
    }

    void playAll(test::Visit visit) {
        enter(visit);
        findInTurn(everything());
        freeWaldo();
        endsOnTheMap();
        EXPECT_EQ(storedMask() & 0x1f, 0x1f);
    }
};

TEST_F(DungeonVisitTest, WalkthroughToWaldosEscape) {
    playAll(test::Visit::first);
}

TEST_F(DungeonVisitTest, ReplayedFromTheMapToTheMapAgain) {
    playAll(test::Visit::replay);
}

TEST_F(DungeonVisitTest, SkippedBoardStillOpensTheBoxAndTheEscapeEndsItOnce) {
    enter(test::Visit::replay);
    findInTurn(everything());
    openTheBox();
    auto& board = item<game::DungeonMiniGameCntrol>("SymbolPuzzle");
    // A click on the background before the win does nothing; the plate's shudder locks the board.
    play.tap("PuzzleBg");
    EXPECT_TRUE(shown("SymbolPuzzle"));
    const auto flick = [&](const std::string& name, glm::vec2 d) {
        const glm::vec2 from = play.pointer().centreOf(name);
        play.pointer().drag(from, from + d, 3);
        h.step();
    };
    flick("Plate", {0.0f, 1.0f});
    EXPECT_FALSE(board.canSwipe());
    flick("Symbol0", {0.0f, -1.0f}); // locked: ignored
    EXPECT_EQ(board.board().cell(0, 0), 1);
    h.runFor(0.35f);
    EXPECT_TRUE(board.canSwipe());
    // A symbol lights up only in its own bottom slot, and goes dark when it leaves it.
    boardSwipe(0, SwipeDirection::right);
    boardSwipe(4, SwipeDirection::down);
    EXPECT_TRUE(shown("Symbol3Light"));
    boardSwipe(1, SwipeDirection::down);
    EXPECT_EQ(board.board().cell(2, 0), 1);
    EXPECT_FALSE(shown("Symbol0Light"));
    boardSwipe(4, SwipeDirection::up);
    EXPECT_FALSE(shown("Symbol3Light"));
    // The skip in the middle of a fall onto the plate: the move stops and the board closes once.
    flick("Symbol1", {0.0f, -1.0f});
    EXPECT_EQ(board.board().cell(1, 4), 42);
    EXPECT_FALSE(board.canSwipe());
    play.tap("MiniGameSkipButton");
    h.runFor(0.2f);
    EXPECT_FALSE(shown("SymbolPuzzle"));
    EXPECT_TRUE(shown("OpenBox"));

    int ends = 0;
    item<game::LastItem_Dungeon>("CellLock").lastActionCompletedCallback.add([&](bool) { ++ends; });
    item<game::DungeonMiniGameCntrol>("SymbolPuzzle").OnSkipButtonClicked(); // a second press: closed already
    escape();
    EXPECT_EQ(ends, 1);
    endsOnTheMap();
}

TEST_F(DungeonVisitTest, TheDogBarksUntilTheFluteSendsItToSleepAndOnlyThenDropsTheKey) {
    enter(test::Visit::replay);
    const int before = timesPlayed("dungeonBark");
    play.tap("Dog");
    play.tap("Dog");
    EXPECT_EQ(timesPlayed("dungeonBark"), before + 2);
    findInTurn(everything());
    openTheBox();
    play.tap("MiniGameSkipButton");
    scopeScreenToTheGoal();
    auto& dog = item<game::DungeonDogControl>("Dog");
    ASSERT_TRUE(play.runUntil([&] { return dog.isAsleep(); }, 3.0f));
    // Falling asleep: the key stays hidden until the clip has ended; the flute plays on.
    EXPECT_EQ(clipOf("Dog"), "sleep");
    EXPECT_FALSE(shown("CellKey"));
    EXPECT_GT(object("Flute").transform().localScale().x, 0.5f);
    ASSERT_TRUE(play.runUntil([&] { return shown("CellKey"); }, 2.0f));
    EXPECT_EQ(clipOf("Dog"), "sleep3");
    const int asleep = timesPlayed("dungeonBark");
    play.tap("Dog");
    EXPECT_EQ(timesPlayed("dungeonBark"), asleep);
    // At the end of its note the flute shrinks away.
    ASSERT_TRUE(play.runUntil([&] { return object("Flute").transform().localScale().x < 1e-3f; }, 3.0f));
}

TEST_F(DungeonVisitTest, CandlesLightOnlyFromAFlameAndTheLooseCandlesWaitForIt) {
    enter(test::Visit::replay);
    auto& stub = item<game::CandlesControl>("Controls");
    // Unlit, the second match does nothing at the stub's wick; the loose candles go back.
    carryMatch("Match2", {"StubWick"});
    EXPECT_FALSE(stub.isBurned());
    use("LooseCandle0", "Holder0");
    h.runFor(0.5f);
    EXPECT_NEAR(at("LooseCandle0").x, layout().object("LooseCandle0").pos.x, 1e-3f);
    // Held into the old candle's flame it catches, and lights the stub.
    h.runFor(0.5f);
    carryMatch("Match2", {"OldCandleFlame", "StubWick"});
    EXPECT_TRUE(stub.isBurned());
    EXPECT_FALSE(touchable("Match2"));

    // The first match strikes as it is picked up; caught again while it slides home it does not,
    // and once home it does.
    auto& candles = item<game::CandleControl_2>("Candles");
    play.dragTo("Match", at("Match") + glm::vec2(0.0f, -1.0f));
    EXPECT_FALSE(candles.isFlameOn());
    play.pointer().pressObject("Match");
    h.step();
    EXPECT_FALSE(candles.isFlameOn());
    h.runFor(0.4f); // held: the fade-out begun at the release does not hide it in the hand
    EXPECT_NEAR(item<plat::SpriteRenderer>("Match").color().a, 1.0f, 1e-3f);
    play.pointer().release();
    h.runFor(0.6f);
    carryMatch("Match", {"CandlesWick"});
    EXPECT_TRUE(candles.isBurned());
    EXPECT_FALSE(touchable("Candles"));
    ASSERT_TRUE(play.runUntil([&] { return touchable("Candles"); }, 2.0f));
    EXPECT_TRUE(shown("CandlesFlame"));
}

TEST_F(DungeonVisitTest, TheToiletFlushesUntilThePlungerAndTheFoundShadowLeavesItsHookBare) {
    enter(test::Visit::replay);
    auto& toilet = item<game::DungeonToiletControl>("Controls");
    for (int i = 0; i < 2; ++i) {
        play.swipe("ToiletChain", SwipeDirection::down);
        EXPECT_TRUE(shown("ToiletChainPulled")) << i;
        h.runFor(2.2f);
        EXPECT_TRUE(touchable("ToiletChain")) << i;
    }
    EXPECT_EQ(toilet.flushes(), 2);
    use("Plunger", "ToiletBowl");
    EXPECT_FALSE(touchable("ToiletChain"));
    EXPECT_FALSE(touchable("Rope"));
    ASSERT_TRUE(play.runUntil([&] { return touchable("Rope"); }, 4.0f));

    use("Cup", "HookSlot1");
    waitUntilShown("Shadow");
    play.tap("Shadow");
    h.runFor(kFoundEffect);
    EXPECT_TRUE(item<game::ShadowCupControl>("Controls").isCollected());
    use("Cup", "HookSlot2");
    h.runFor(0.4f);
    EXPECT_TRUE(shown("HookShadow2"));
    use("Cup", "HookSlot1");
    h.runFor(0.4f);
    EXPECT_FALSE(shown("HookShadow2"));
    EXPECT_FALSE(shown("Shadow"));
}

TEST_F(DungeonVisitTest, ThePailFillsWhicheverComesFirstAndTheDripStopsWhenItIsFull) {
    enter(test::Visit::replay);
    auto& bucket = item<game::WaterBucketControl>("Controls");
    auto& pipe = item<game::DungeonPipeControl>("Controls");
    // The pail first: nothing flows yet; the dry broom is not let in an empty pail.
    play.swipe("Pail", SwipeDirection::right);
    h.runFor(1.0f);
    EXPECT_FALSE(shown("PailWater"));
    use("Broom", "PailMouth");
    h.runFor(0.5f);
    EXPECT_TRUE(shown("Broom"));
    EXPECT_FALSE(shown("WetBroom"));
    // The valve: it fills, and once full the drip stops with no further drop.
    fitThePipeAndTurnTheValve();
    EXPECT_TRUE(pipe.IsWaterTurnedOn());
    EXPECT_TRUE(shown("PailWater"));
    h.runFor(0.2f);
    EXPECT_FALSE(bucket.isFull()); // still filling
    use("Broom", "PailMouth");
    h.runFor(0.5f);
    EXPECT_FALSE(shown("WetBroom"));
    ASSERT_TRUE(play.runUntil([&] { return bucket.isFull(); }, 2.0f));
    EXPECT_FALSE(pipe.IsWaterTurnedOn());
    EXPECT_FALSE(shown("WaterDrop"));
    const int drops = timesPlayed("dungeonDrop");
    h.runFor(2.0f);
    EXPECT_EQ(timesPlayed("dungeonDrop"), drops);
    EXPECT_EQ(bucket.fills(), 1);
    // The dirty broom waits for the sweep to end.
    use("Broom", "PailMouth");
    waitUntilShown("WetBroom", 2.0f);
    h.runFor(0.1f);
    use("WetBroom", "FloorDirt");
    EXPECT_FALSE(shown("FloorDirt"));
    EXPECT_FALSE(touchable("DirtyBroom"));
    ASSERT_TRUE(play.runUntil([&] { return touchable("DirtyBroom"); }, 3.0f));
}

TEST_F(DungeonVisitTest, WaterFirstFillsThePailWhenItArrives) {
    enter(test::Visit::replay);
    fitThePipeAndTurnTheValve();
    h.runFor(1.0f);
    EXPECT_FALSE(shown("PailWater"));
    EXPECT_GT(timesPlayed("dungeonDrop"), 0);
    play.swipe("Pail", SwipeDirection::right);
    ASSERT_TRUE(play.runUntil([&] { return shown("PailWater"); }, 2.0f));
    ASSERT_TRUE(play.runUntil([&] { return item<game::WaterBucketControl>("Controls").isFull(); }, 3.0f));
}

// The heavy valve: a small one of its own, put on the dungeon's wall.
TEST_F(DungeonVisitTest, TheHeavyValveTurnsOnlyCounterClockwiseAndKeepsItsTurnBetweenDrags) {
    enter(test::Visit::replay);
    plat::GameObject& go = e.createObject("HeavyValve", &location<game::LocDungeon>()->gameObject());
    go.transform().setPosition({-3.5f, -2.0f, -1.0f});
    auto& box = go.addComponent<plat::BoxCollider2D>();
    box.setSize({1.0f, 1.0f});
    auto& valve = go.addComponent<game::PipeVintSpin>();
    valve.heavyRotationScale = 0.5f;
    h.step();
    const glm::vec2 c(go.transform().position());
    auto round = [&](float from, float to) {
        std::vector<glm::vec2> path;
        for (int i = 0; i <= 12; ++i) {
            const float a = glm::radians(from + (to - from) * static_cast<float>(i) / 12.0f);
            path.push_back(c + 0.4f * glm::vec2(std::cos(a), std::sin(a)));
        }
        play.pointer().dragPath(path, 1);
        h.step();
    };
    round(90.0f, 150.0f); // not enabled yet
    EXPECT_EQ(valve.totalRotation(), 0.0f);
    valve.EnableInteraction(true);
    round(0.0f, -80.0f); // clockwise
    EXPECT_EQ(valve.totalRotation(), 0.0f);
    int completed = 0;
    valve.OnSpinCompleted.add([&] { ++completed; });
    round(10.0f, 170.0f);
    const float first = valve.totalRotation();
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 360.0f);
    round(170.0f, 260.0f);
    EXPECT_GT(valve.totalRotation(), first); // lifting the finger kept the turn
    for (int i = 0; i < 40 && valve.canSpin(); ++i) {
        const float z = go.transform().eulerAngles().z;
        round(z + 10.0f, z + 170.0f);
    }
    EXPECT_FALSE(valve.canSpin());
    EXPECT_GE(valve.totalRotation(), 360.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(game::PipeVintSpin::shortestDelta(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(game::PipeVintSpin::shortestDelta(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(game::PipeVintSpin::shortestDelta(0.0f, 180.0f), 180.0f);
}

} // namespace
