#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/part3/dungeon/DungeonMiniGameCntrol.h"
#include "locations/part3/dungeon/WaterBucketControl.h"
#include "support/LocationFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace test {

// The dungeon's walkthrough: Waldo's call, the finds and his escape, played by gestures.
class DungeonSteps : public virtual LocationFixture {
protected:
    // Waldo calls out as soon as the sheriff has looked round.
    void waldoCallsOut() { talk("WaldoCloud", 4, false); }

    static constexpr float kFinger = 0.3f; // inside the valve

    // Where the finger goes so that the match's flame, held up by the drag, lies on the point.
    glm::vec2 fingerFor(const std::string& match, glm::vec2 point) {
        const auto& stick = item<game::ItemDefDrag_2>(match);
        const glm::vec2 flame = layout().object(match + "Flame").pos * stick.dragScaleFactor;
        return point - flame - glm::vec2(0.0f, stick.dragUpShift);
    }
    // The match picked up, carried through the points and let go.
    void carryMatch(const std::string& match, const std::vector<std::string>& through) {
        std::vector<glm::vec2> path{play.at(match)};
        for (const std::string& p : through) {
            path.push_back(fingerFor(match, at(p)));
        }
        play.pointer().dragPath(path, 8);
        h.step();
    }

    // A finger going round the item: positive degrees counter-clockwise.
    void spin(const std::string& wheel, float degrees) { spinRound(wheel, degrees, kFinger); }
    // The finger's arc that turns the valve its laps, and a little more.
    float valveTurn() { return lapsArc("Valve", kFinger); }

    void fitThePipeAndTurnTheValve() {
        play.swipe("LittlePipe", game::SwipeDirection::left);
        h.runFor(0.7f);
        ASSERT_TRUE(touchable("LittlePipe"));
        use("LittlePipe", "PipeGap");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Valve"); }, 1.0f));
        EXPECT_FALSE(shown("FakeValve"));
        spin("Valve", -valveTurn()); // clockwise: the way the valve counts its laps
    }
    void sweepAndRinse() {
        use("Broom", "PailMouth");
        waitUntilShown("WetBroom", 2.0f);
        h.runFor(0.1f);
        use("WetBroom", "FloorDirt");
        ASSERT_TRUE(play.runUntil([&] { return touchable("DirtyBroom"); }, 3.0f));
        use("DirtyBroom", "PailMouth");
        waitUntilShown("Bucket", 4.0f);
    }

    FindSteps dungeonFinds() {
        return {
            {"Rope",
             [&] {
                 play.swipe("ToiletChain", game::SwipeDirection::down); // a flush first: it changes nothing
                 h.runFor(2.2f);
                 use("Plunger", "ToiletBowl");
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Rope"); }, 4.0f));
                 play.tap("Rope");
             }},
            {"Shadow",
             [&] {
                 use("Cup", "HookSlot0");
                 h.runFor(0.4f);
                 use("Cup", "HookSlot1");
                 waitUntilShown("Shadow");
                 play.tap("Shadow");
             }},
            {"Candles",
             [&] {
                 carryMatch("Match", {"CandlesWick"});
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Candles"); }, 3.0f));
                 play.tap("Candles");
             }},
            {"Lamp",
             [&] {
                 carryMatch("Match2", {"OldCandleFlame", "StubWick"});
                 h.runFor(0.5f);
                 use("LooseCandle0", "Holder0");
                 h.runFor(0.4f);
                 use("LooseCandle1", "Holder1");
                 waitUntilShown("Lamp");
                 play.tap("Lamp");
             }},
            {"Bucket",
             [&] {
                 fitThePipeAndTurnTheValve();
                 play.swipe("Pail", game::SwipeDirection::right);

                 ASSERT_TRUE(play.runUntil(
                     [&] { return item<game::WaterBucketControl>("Controls").isFull(); }, 4.0f));
                 sweepAndRinse();
                 play.tap("Bucket");
             }},
        };
    }

    void openTheBox() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        EXPECT_TRUE(shown("WallHole"));
        ASSERT_TRUE(play.runUntil([&] { return touchable("WallBox"); }, 2.0f));
        play.tap("WallBox");
        waitUntilShown("SymbolPuzzle");
        h.runFor(0.7f);
        scopeScreenTo({"SymbolPuzzle"});
    }
    // One swipe of the board: a symbol (1 to 4) or the plate (0), then the move's lock.
    void boardSwipe(int symbol, game::SwipeDirection dir) {
        play.swipe(symbol == 0 ? "Plate" : "Symbol" + std::to_string(symbol - 1), dir);
        h.runFor(0.45f);
    }
    void solveTheBoard() {
        using D = game::SwipeDirection;
        const std::vector<std::pair<int, D>> moves{
            {0, D::right}, {2, D::down},  {4, D::down}, {0, D::left},  {0, D::left}, {1, D::down},
            {0, D::right}, {1, D::up},    {0, D::left}, {1, D::down},  {2, D::up},   {0, D::right},
            {3, D::down},  {0, D::right}, {1, D::up},   {2, D::down},  {3, D::up},   {0, D::left},
            {0, D::left},  {1, D::down},  {2, D::up},   {0, D::right}, {2, D::down}, {3, D::down}};
        for (const auto& [symbol, dir] : moves) {
            boardSwipe(symbol, dir);
        }
    }
    // The dog asleep, the key dropped: the key lets Waldo out.
    void escape() {
        scopeScreenToTheGoal();
        ASSERT_TRUE(play.runUntil([&] { return touchable("CellKey"); }, 6.0f));
        use("CellKey", "CellLock");
        ASSERT_TRUE(play.closeSpeech());
    }
    void freeWaldo() {
        openTheBox();
        solveTheBoard();
        EXPECT_TRUE(item<game::DungeonMiniGameCntrol>("SymbolPuzzle").isWon());
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(shown("Symbol" + std::to_string(i) + "Light")) << i;
        }
        play.tap("PuzzleBg");
        h.runFor(0.1f);
        EXPECT_FALSE(shown("SymbolPuzzle"));
        EXPECT_TRUE(shown("OpenBox"));
        escape();
    }
};

} // namespace test
