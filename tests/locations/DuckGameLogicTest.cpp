/*
 * Plays the shooting stall through plain calls and checks its two counts, the ducks still to hit
 * and the ducks in play. A hit lowers the first; a miss sets it back to three and starts a reload,
 * during which shots are refused until the caller reports reloaded. The second follows duckHid,
 * duckRaised and raiseFirstAfterMiss. wantsDuck tells the caller to raise ducks while fewer are in
 * play than are left to hit.
 */
#include "locations/part1/fest_city/DuckGameLogic.h"

#include <gtest/gtest.h>

namespace {

using game::DuckGameLogic;
using Shot = DuckGameLogic::Shot;
using State = DuckGameLogic::State;

// What the stall does between shots.
enum class Step { up, down, reloaded, open, close };

// The counter runs down from three and a miss resets it before the reload ends. Hit, hit, miss,
// reload, hit, hit gives 2, 1, 3, 3, 2, 1, so four hits in all do not win there.
TEST(DuckGameLogicTest, ThreeDucksInARowWinAndAMissStartsTheRunAgainAfterTheReload) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<Shot> shots; // one per up or down
        int counter;             // ducks still to hit afterwards
        State state;
        bool reloading;
    };
    const std::vector<Case> cases{
        {"three hits win",
         {Step::up, Step::up, Step::up},
         {Shot::hit, Shot::hit, Shot::won},
         0,
         State::won,
         false},
        {"a miss reloads three shots",
         {Step::up, Step::down},
         {Shot::hit, Shot::missed},
         3,
         State::playing,
         true},
        {"no shot is taken while the reload runs",
         {Step::down, Step::up, Step::up},
         {Shot::missed, Shot::refused, Shot::refused},
         3,
         State::playing,
         true},
        {"a miss after two hits asks for three more",
         {Step::up, Step::up, Step::down, Step::reloaded, Step::up, Step::up},
         {Shot::hit, Shot::hit, Shot::missed, Shot::hit, Shot::hit},
         1,
         State::playing,
         false},
        {"three hits after the reload win",
         {Step::down, Step::reloaded, Step::up, Step::up, Step::up},
         {Shot::missed, Shot::hit, Shot::hit, Shot::won},
         0,
         State::won,
         false},
        {"a closed stall takes no shot", {Step::close, Step::up}, {Shot::refused}, 3, State::idle, false},
        {"closing during the reload and opening again starts afresh",
         {Step::up, Step::down, Step::close, Step::open, Step::up},
         {Shot::hit, Shot::missed, Shot::hit},
         2,
         State::playing,
         false},
        {"a won stall takes no shot and stays won",
         {Step::up, Step::up, Step::up, Step::open, Step::close, Step::up},
         {Shot::hit, Shot::hit, Shot::won, Shot::refused},
         0,
         State::won,
         false},
    };
    for (const Case& c : cases) {
        DuckGameLogic logic;
        ASSERT_TRUE(logic.start());
        std::vector<Shot> shots;
        for (Step s : c.steps) {
            switch (s) {
            case Step::up:
            case Step::down:
                // up fires at a raised duck and passes true; down passes false, which is a miss
                // unless the shot is refused.
                shots.push_back(logic.shoot(s == Step::up));
                break;
            case Step::reloaded:
                logic.reloaded();
                break;
            case Step::open:
                logic.start();
                break;
            case Step::close:
                logic.stop();
                break;
            }
        }
        EXPECT_EQ(shots, c.shots) << c.what;
        EXPECT_EQ(logic.ducksCounter(), c.counter) << c.what;
        EXPECT_EQ(logic.state(), c.state) << c.what;
        EXPECT_EQ(logic.isReloading(), c.reloading) << c.what;
    }
    DuckGameLogic never;
    EXPECT_EQ(never.shoot(true), Shot::refused) << "before the stall opens";
}

TEST(DuckGameLogicTest, DucksComeUpUntilAsManyAreInPlayAsThereAreDucksToHit) {
    DuckGameLogic logic;
    logic.start();
    EXPECT_EQ(logic.ducksVisible(), 3);
    EXPECT_FALSE(logic.wantsDuck());

    // A hit takes its duck out of play; two to hit, two in play.
    EXPECT_EQ(logic.shoot(true), Shot::hit);
    // The hit has already lowered the ducks to hit to 2, but the duck stays in play until it is
    // reported down. Both counts then meet at 2 and no new duck is wanted.
    EXPECT_TRUE(logic.duckHid());
    EXPECT_EQ(logic.ducksVisible(), 2);
    EXPECT_FALSE(logic.wantsDuck());

    // A miss asks for three again: the next duck that goes down is replaced by two.
    EXPECT_EQ(logic.shoot(false), Shot::missed);
    EXPECT_FALSE(logic.raiseFirstAfterMiss()) << "ducks are still in play";
    EXPECT_TRUE(logic.duckHid());
    int raised = 0;
    // One duck is in play and three are to be hit, so this runs twice. duckRaised is what raises
    // the count and ends the loop.
    while (logic.wantsDuck()) {
        logic.duckRaised();
        ++raised;
    }
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(logic.ducksVisible(), 3);

    // With every duck down a miss raises one at once.
    for (int i = 0; i < 3; ++i) {
        logic.duckHid();
    }
    // The earlier miss left the reload running; without this call the next shot would be refused,
    // not missed.
    logic.reloaded();
    EXPECT_EQ(logic.shoot(false), Shot::missed);
    // With no duck in play none can go down and prompt a replacement, so the miss itself brings up
    // the first. The call also counts it, from 0 to 1.
    EXPECT_TRUE(logic.raiseFirstAfterMiss());
    EXPECT_EQ(logic.ducksVisible(), 1);

    logic.stop();
    EXPECT_FALSE(logic.duckHid()) << "ducks going down after the close change nothing";
    EXPECT_FALSE(logic.wantsDuck());
    EXPECT_EQ(logic.ducksVisible(), 1);
}

TEST(DuckGameLogicTest, AWonStallCannotBeOpenedAgain) {
    DuckGameLogic logic;
    logic.start();
    for (int i = 0; i < 3; ++i) {
        logic.shoot(true);
    }
    // A start that took effect would set the count back to 3 and the state to playing, which the
    // next two checks rule out.
    EXPECT_FALSE(logic.start());
    EXPECT_EQ(logic.state(), State::won);
    EXPECT_EQ(logic.ducksCounter(), 0);
}

} // namespace
