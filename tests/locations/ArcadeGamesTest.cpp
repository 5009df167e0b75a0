#include "locations/part1/arcade/FightmanLogic.h"
#include "locations/part1/arcade/GirlJump.h"
#include "locations/part1/arcade/JumpRopeLogic.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::FightmanLogic;
using game::GirlJump;
using game::JumpRopeLogic;
using State = FightmanLogic::GameState;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFaces = 4;
constexpr int kMarks = 3;
constexpr float kFaceSpeed = 1.5f; // faces a second

// Steps the machine until the face the test wants shows (the last of the round or another one).
void untilFace(FightmanLogic& m, bool last) {
    for (int i = 0; i < 600; ++i) {
        if (m.state() == State::playing && (m.curFaceIndex() == kFaces - 1) == last) {
            return;
        }
        m.advance(kFrame);
    }
    FAIL() << "the face never came";
}

// Steps until the hit is over; what it brought, summed.
FightmanLogic::Step untilHitOver(FightmanLogic& m) {
    FightmanLogic::Step all;
    for (int i = 0; i < 600 && !all.hitOver; ++i) {
        const FightmanLogic::Step s = m.advance(kFrame);
        all.hitLanded |= s.hitLanded;
        all.right |= s.right;
        all.hitOver |= s.hitOver;
        all.won |= s.won;
    }
    return all;
}

TEST(PunchMachineRulesTest, AClickStartsTheRoundAndTheFirstFaceComesAtOnce) {
    FightmanLogic m(kFaces, kMarks, kFaceSpeed);
    EXPECT_EQ(m.state(), State::idle);
    EXPECT_TRUE(m.click());
    EXPECT_EQ(m.state(), State::playing);
    EXPECT_TRUE(m.advance(kFrame).faceChanged);
    EXPECT_EQ(m.curFaceIndex(), 0);
}

// Hits in turn: right on the last face lights the next mark, wrong on any other puts the last
// lit one out (none when none is lit); the third net right hit of three marks wins.
TEST(PunchMachineRulesTest, MarksFollowTheHitsAndTheLastOneWins) {
    struct Hit {
        bool right;
        int lit; // progressIndex after it
        bool won;
    };
    const std::vector<Hit> hits{{false, -1, false}, {true, 0, false}, {false, -1, false},
                                {true, 0, false},   {true, 1, false}, {true, 2, true}};
    FightmanLogic m(kFaces, kMarks, kFaceSpeed);
    m.click();
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE("hit " + std::to_string(i));
        untilFace(m, hits[i].right);
        ASSERT_TRUE(m.click());
        EXPECT_EQ(m.state(), hits[i].right ? State::clickRight : State::clickWrong);
        EXPECT_FALSE(m.click()) << "a click during the hit is not taken";
        const FightmanLogic::Step s = untilHitOver(m);
        EXPECT_TRUE(s.hitLanded);
        EXPECT_EQ(s.right, hits[i].right);
        EXPECT_EQ(m.progressIndex(), hits[i].lit);
        EXPECT_EQ(s.won, hits[i].won);
        EXPECT_EQ(m.state(), hits[i].won ? State::gameOver : State::playing);
    }
    EXPECT_FALSE(m.click()) << "won: the machine takes no more clicks";
    EXPECT_EQ(m.progressIndex(), 2);
}

// A hit lands after its pause and the machine rests after it: longer after a wrong hit.
TEST(PunchMachineRulesTest, AHitLandsAfterItsPauseAndTheMachineRestsAfterIt) {
    struct Case {
        bool right;
        float rest;
    };
    for (const Case c : {Case{true, FightmanLogic::RIGHT_PAUSE}, Case{false, FightmanLogic::WRONG_PAUSE}}) {
        FightmanLogic m(kFaces, 5, kFaceSpeed);
        m.click();
        untilFace(m, c.right);
        m.click();
        EXPECT_FALSE(m.advance(FightmanLogic::HIT_PAUSE - 0.01f).hitLanded) << c.right;
        EXPECT_TRUE(m.advance(0.02f).hitLanded) << c.right;
        EXPECT_FALSE(m.advance(c.rest - 0.02f).hitOver) << c.right;
        EXPECT_TRUE(m.advance(0.02f).hitOver) << c.right;
        EXPECT_EQ(m.state(), State::playing);
        EXPECT_TRUE(m.advance(kFrame).faceChanged) << "the next face on the first frame of play";
    }
}

TEST(PunchMachineRulesTest, ProgressMarksStayWithinTheirRange) {
    struct Case {
        int from;
        int factor;
        int to;
        bool allLit;
    };
    for (const Case& c : {Case{-1, -1, -1, false}, Case{-1, 1, 0, false}, Case{1, 1, 2, true},
                          Case{2, 1, 2, true}, Case{2, -1, 1, false}, Case{0, 5, 0, false}}) {
        FightmanLogic m(kFaces, kMarks, kFaceSpeed);
        for (int i = -1; i < c.from; ++i) {
            m.updateProgress(1);
        }
        EXPECT_EQ(m.updateProgress(c.factor), c.allLit) << c.from << " by " << c.factor;
        EXPECT_EQ(m.progressIndex(), c.to) << c.from << " by " << c.factor;
    }
}

// The girl is on the ground for the first and last fifth of a jump, before her first and after
// each one; a press in the air starts no new jump.
TEST(JumpRopeRulesTest, TheGirlIsOnTheGroundAtTheEndsOfAJump) {
    constexpr float kDuration = 0.7f;
    struct Case {
        float at; // of the jump's duration
        bool onGround;
        bool jumping;
    };
    for (const Case& c : {Case{0.1f, true, true}, Case{0.3f, false, true}, Case{0.5f, false, true},
                          Case{0.75f, false, true}, Case{0.9f, true, true}, Case{1.2f, true, false}}) {
        GirlJump girl(kDuration, 0.2f);
        EXPECT_TRUE(girl.isOnGround());
        ASSERT_TRUE(girl.jump());
        float t = 0.0f;
        while (t + 1e-6f < c.at * kDuration) {
            girl.advance(kFrame / 10.0f);
            t += kFrame / 10.0f;
        }
        girl.advance(0.0f); // the landing is seen on the next step
        EXPECT_EQ(girl.isOnGround(), c.onGround) << c.at;
        EXPECT_EQ(girl.isJumping(), c.jumping) << c.at;
        EXPECT_EQ(girl.jump(), !c.jumping) << c.at;
    }
}

// Steps the rope to its next swing with the girl where the test puts her; what the swing brought.
JumpRopeLogic::Step swing(JumpRopeLogic& rope, bool onGround) {
    for (int i = 0; i < 600; ++i) {
        const JumpRopeLogic::Step s = rope.advance(kFrame, onGround);
        if (s.flipped) {
            return s;
        }
    }
    ADD_FAILURE() << "the rope never swung";
    return {};
}

// Only the down swings count: one more with the girl in the air, one less on the ground (never
// below none); ten counted jumps win, once.
TEST(JumpRopeRulesTest, TheRopeCountsOnlyTheDownSwingsAndTheGirlInTheAir) {
    JumpRopeLogic rope(1.25f);
    EXPECT_EQ(rope.advance(1.0f, false).flipped, false) << "not before the game is on";
    EXPECT_EQ(rope.press(), JumpRopeLogic::Press::start);
    EXPECT_EQ(rope.press(), JumpRopeLogic::Press::jump);
    struct Swing {
        const char* what;
        bool onGround;
        bool down;
        int score;
    };
    const std::vector<Swing> swings{
        {"up, in the air: nothing", false, false, 0},
        {"down, on the ground at 0: stays 0", true, true, 0},
        {"up, on the ground: nothing", true, false, 0},
        {"down, in the air", false, true, 1},
        {"up", false, false, 1},
        {"down, in the air", false, true, 2},
        {"up", true, false, 2},
        {"down, on the ground", true, true, 1},
    };
    for (const Swing& w : swings) {
        const JumpRopeLogic::Step s = swing(rope, w.onGround);
        EXPECT_EQ(s.cameDown, w.down) << w.what;
        EXPECT_EQ(rope.isUp(), !w.down) << w.what;
        EXPECT_EQ(rope.score(), w.score) << w.what;
        EXPECT_EQ(rope.jumpsLeft(), JumpRopeLogic::WIN_SCORE_COUNT - w.score) << w.what;
    }
    int wins = 0;
    for (int n = 0; n < 40 && rope.state() == JumpRopeLogic::State::playing; ++n) {
        wins += swing(rope, false).won ? 1 : 0;
    }
    EXPECT_EQ(rope.state(), JumpRopeLogic::State::finish);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(rope.score(), JumpRopeLogic::WIN_SCORE_COUNT);
    EXPECT_EQ(rope.press(), JumpRopeLogic::Press::none);
    EXPECT_FALSE(rope.advance(2.0f, false).flipped);
}

// A jump whose middle covers the down swing counts; one pressed too late or too early does not.
TEST(JumpRopeRulesTest, AJumpCountsWhenItsMiddleCoversTheDownSwing) {
    struct Case {
        const char* what;
        float before; // seconds before the down swing the press comes
        bool counts;
    };
    for (const Case& c :
         {Case{"over the rope", 0.35f, true}, Case{"a little early", 0.5f, true},
          Case{"too late: still taking off", 0.05f, false}, Case{"too early: landing", 0.62f, false}}) {
        JumpRopeLogic rope(1.25f);
        GirlJump girl(0.7f, 0.2f);
        rope.press();
        while (!rope.isUp()) {
            rope.advance(kFrame, girl.isOnGround());
        }
        while (rope.untilFlip() > c.before) {
            rope.advance(kFrame, girl.isOnGround());
        }
        girl.jump();
        int scoreBefore = rope.score();
        bool cameDown = false;
        while (!cameDown) {
            girl.advance(kFrame);
            cameDown = rope.advance(kFrame, girl.isOnGround()).cameDown;
        }
        EXPECT_EQ(rope.score() > scoreBefore, c.counts) << c.what;
    }
}

// Both games keep their beat on game time: slower, uneven frames give the same count of faces and
// swings as steady ones.
TEST(ArcadeGameRulesTest, BothGamesKeepTheirBeatAtAnyFrameRate) {
    struct Rate {
        const char* what;
        std::vector<float> frames; // repeated
    };
    const std::vector<Rate> rates{{"60 fps", {1.0f / 60.0f}},
                                  {"14 fps", {0.07f}},
                                  {"uneven", {1.0f / 30.0f, 1.0f / 90.0f, 1.0f / 45.0f, 0.05f}}};
    for (const Rate& r : rates) {
        FightmanLogic machine(kFaces, kMarks, kFaceSpeed);
        JumpRopeLogic rope(1.25f);
        machine.click();
        rope.press();
        int swings = 0;
        double t = 0.0;
        for (std::size_t i = 0; t < 10.9; ++i) {
            const float dt = r.frames[i % r.frames.size()];
            t += dt;
            machine.advance(dt);
            swings += rope.advance(dt, true).flipped ? 1 : 0;
        }
        EXPECT_EQ(machine.faceCounter(), 17) << r.what; // one at once, then one every 2/3 s
        EXPECT_EQ(swings, 13) << r.what;                // one every 0.8 s
    }
}

} // namespace
