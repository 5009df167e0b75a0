#include "interaction/items/ItemDefClick.h"
#include "locations/part1/arcade/Fightman.h"
#include "locations/part1/arcade/Girl.h"
#include "locations/part1/arcade/ItemGirlFind.h"
#include "locations/part1/arcade/SkippingRope.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/ui/TextMesh.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using game::Fightman;
using game::SkippingRope;
using State = Fightman::GameState;

plat::Sprite picture(const std::string& name, const char* emoji) {
    plat::Sprite s = plat::Sprite::placeholder(name, {80.0f, 80.0f}, 100.0f);
    s.picture = emoji;
    return s;
}

// The arcade's two timing games on the booted main scene, stepped at a chosen frame time.
class ArcadeGamesTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
    Fightman* machine = nullptr;
    SkippingRope* rope = nullptr;
    game::Girl* girl = nullptr;
    game::ItemGirlFind* girlFind = nullptr;
    static constexpr int kMarks = 3;
    static constexpr int kFaces = 4;

    void SetUp() override {
        ASSERT_NE(test::bootMainSceneToMap(h), nullptr);
        plat::GameObject& root = e.createObject("ArcadeGames");

        auto& m = e.createObject("Fightman", &root);
        m.addComponent<plat::BoxCollider2D>();
        auto& face = e.createObject("Face", &m);
        auto& faceSr = face.addComponent<plat::SpriteRenderer>(picture("Face", "😐"));
        auto& fighter = e.createObject("FighterFind", &root);
        fighter.addComponent<plat::SpriteRenderer>(picture("FighterFind", "🥊"));
        auto& fighterFind = fighter.addComponent<game::ItemDefClick>();
        machine = &m.addComponent<Fightman>();
        machine->findableFightman = &fighterFind;
        machine->faceSr = &faceSr;
        machine->fistLeft = &e.createObject("FistLeft", &m);
        machine->fistRight = &e.createObject("FistRight", &m);
        for (const char* f : {"😐", "🙂", "😏", "😡"}) {
            machine->faces.push_back(picture("Face", f));
        }
        for (int i = 0; i < kMarks; ++i) {
            auto& mark = e.createObject("Mark" + std::to_string(i), &m);
            machine->progressImages.emplace_back(
                &mark.addComponent<plat::SpriteRenderer>(picture("Mark", "⚪")));
        }
        machine->faceChangeSpeed = 1.5f;
        machine->hitFistScaleFactor = 1.3f;
        machine->hitFaceScaleFactor = 1.2f;
        machine->checkColor = {0.3f, 0.9f, 0.3f, 1.0f};
        machine->defColorColor = {0.5f, 0.5f, 0.5f, 1.0f};

        auto& r = e.createObject("Rope", &root);
        auto& ropeCol = r.addComponent<plat::BoxCollider2D>();
        auto& ropeSr = r.addComponent<plat::SpriteRenderer>(picture("RopeDown", "🪢"));
        auto& g = e.createObject("Girl", &root);
        girl = &g.addComponent<game::Girl>();
        girl->jumpHeight = 0.8f;
        girl->duration = 0.7f;
        girl->groundedTimeThreshold = 0.2f;
        girl->jumpCurve = plat::AnimationCurve(
            {{0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}});
        auto& found = e.createObject("GirlFind", &root);
        found.addComponent<plat::SpriteRenderer>(picture("GirlFind", "👧"));
        found.addComponent<plat::BoxCollider2D>();
        girlFind = &found.addComponent<game::ItemGirlFind>();
        girlFind->jumpingGirl = girl;
        auto& score = e.createObject("Score", &root);
        rope = &r.addComponent<SkippingRope>();
        rope->girl = girl;
        rope->itemGirlFind = girlFind;
        rope->skipRope = &ropeSr;
        rope->col = &ropeCol;
        rope->scoreTxt = &score.addComponent<plat::TextMesh>();
        rope->ropeUp = picture("RopeUp", "🪢");
        rope->ropeDown = picture("RopeDown", "🪢");
        rope->ropeSpeed = 1.25f;
        girlFind->InitializeItem(nullptr);
        h.step();
    }

    int events(const std::string& name) const {
        const auto& all = e.system<plat::AnalyticsService>().events();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const auto& ev) { return ev.name == name; }));
    }
    void run(float seconds, float dt = test::Harness::kFrameTime) {
        const double end = e.time().time() + seconds - 1e-9;
        while (e.time().time() < end) {
            e.step(dt);
        }
    }
    // Plays until the last face shows, or any other face.
    void waitForFace(bool last) {
        for (int i = 0; i < 600; ++i) {
            if (machine->state == State::playing && (machine->curFaceIndex == kFaces - 1) == last) {
                return;
            }
            h.step();
        }
        FAIL() << "the face never came";
    }
    void hit(bool right) {
        waitForFace(right);
        machine->clicked();
        EXPECT_EQ(machine->state, right ? State::clickRight : State::clickWrong);
        h.step();
    }
    int lit() const {
        int n = 0;
        for (const auto& m : machine->progressImages) {
            n += m->color() == machine->checkColor;
        }
        return n;
    }
    void press() {
        rope->onPointerDown();
        h.step();
    }
    // Steps until the rope is about to come down in the given number of seconds.
    void untilDownIn(float seconds) {
        const float period = 1.0f / rope->ropeSpeed;
        for (int i = 0; i < 600; ++i) {
            if (rope->isUp && period - rope->timer <= seconds) {
                return;
            }
            h.step();
        }
        FAIL() << "the rope never came round";
    }
    // Steps until the rope has come down.
    void comeDown() {
        ASSERT_TRUE(h.runUntil([&] { return !rope->isUp; }, 120));
    }
};

TEST_F(ArcadeGamesTest, PunchMachineStatesFollowTheHitsAndTheFace) {
    EXPECT_EQ(machine->state, State::idle);
    EXPECT_FALSE(machine->findableFightman->gameObject().activeSelf());
    machine->clicked();
    EXPECT_EQ(machine->state, State::playing);
    EXPECT_EQ(events("fightman_started"), 1);
    h.step();
    EXPECT_EQ(machine->curFaceIndex, 0); // the first face at once

    // A miss with no mark lit puts none out.
    hit(false);
    EXPECT_EQ(machine->progressIndex, -1);
    EXPECT_EQ(events("fightman_missed"), 0); // the effect follows the hit's pause
    machine->clicked();                      // during the pause
    EXPECT_EQ(machine->state, State::clickWrong);
    run(Fightman::HIT_PAUSE);
    EXPECT_EQ(events("fightman_missed"), 1);
    EXPECT_EQ(machine->progressIndex, -1);
    run(Fightman::WRONG_PAUSE);
    EXPECT_EQ(machine->state, State::playing);

    struct Step {
        bool right;
        int index;
    };
    // Right, wrong, then three right: the third net right hit lights the last of three marks.
    const std::vector<Step> steps{{true, 0}, {false, -1}, {true, 0}, {true, 1}};
    for (const Step& s : steps) {
        hit(s.right);
        run(Fightman::HIT_PAUSE + 0.01f);
        EXPECT_EQ(machine->progressIndex, s.index);
        EXPECT_EQ(lit(), s.index + 1);
        run(s.right ? Fightman::RIGHT_PAUSE : Fightman::WRONG_PAUSE);
        EXPECT_EQ(machine->state, State::playing);
    }
    EXPECT_EQ(events("fightman_hit"), 3);
    hit(true);
    run(Fightman::HIT_PAUSE + Fightman::RIGHT_PAUSE + 0.05f);
    EXPECT_EQ(machine->state, State::gameOver);
    EXPECT_EQ(lit(), kMarks);
    EXPECT_TRUE(machine->findableFightman->gameObject().activeSelf());
    EXPECT_FALSE(machine->faceSr->gameObject().activeSelf());
    EXPECT_FALSE(machine->enabled());
    EXPECT_EQ(events("fightman_finished"), 1);
    machine->clicked();
    EXPECT_EQ(machine->state, State::gameOver);
}

TEST_F(ArcadeGamesTest, ProgressMarksStayWithinTheirRange) {
    struct Case {
        int from;
        int factor;
        int to;
        bool allLit;
    };
    for (const Case& c : {Case{-1, -1, -1, false}, Case{-1, 1, 0, false}, Case{1, 1, 2, true},
                          Case{2, 1, 2, true}, Case{2, -1, 1, false}, Case{0, 5, 0, false}}) {
        machine->progressIndex = c.from;
        EXPECT_EQ(machine->updateProgress(c.factor), c.allLit) << c.from << " by " << c.factor;
        EXPECT_EQ(machine->progressIndex, c.to) << c.from << " by " << c.factor;
    }
}

// The girl is on the ground for the first and last fifth of a jump, before her first and after
// each one.
TEST_F(ArcadeGamesTest, TheGirlIsOnTheGroundAtTheEndsOfAJump) {
    EXPECT_TRUE(girl->isOnGround());
    struct Case {
        float at; // of the jump's duration
        bool onGround;
    };
    for (const Case& c : {Case{0.1f, true}, Case{0.3f, false}, Case{0.5f, false}, Case{0.75f, false},
                          Case{0.9f, true}, Case{1.2f, true}}) {
        girl->timer = c.at * girl->duration;
        EXPECT_EQ(girl->isOnGround(), c.onGround) << c.at;
    }
}

TEST_F(ArcadeGamesTest, TheRopeCountsOnlyTheDownSwingsAndTheGirlInTheAir) {
    EXPECT_EQ(rope->scoreTxt->text(), "10");
    press(); // starts the game with a jump
    EXPECT_EQ(rope->state, SkippingRope::State::playing);
    EXPECT_EQ(events("girl_game_started"), 1);
    const float y0 = girl->groundY;
    run(0.35f);
    EXPECT_GT(girl->transform().localPosition().y, y0 + 0.5f); // high in her jump
    press();                                                   // in the air: no new jump
    EXPECT_GT(girl->timer, 0.3f);

    // The first swing goes up and counts nothing; the down swing finds her landed long ago.
    untilDownIn(0.1f);
    comeDown();
    EXPECT_EQ(rope->score, 0); // a miss at 0 keeps 0
    EXPECT_EQ(rope->scoreTxt->text(), "10");
    EXPECT_EQ(events("girl_game_jump_false"), 0); // she was not jumping

    struct Jump {
        const char* what;
        float before; // seconds before the down swing
        int score;
        int trueJumps;
        int falseJumps;
    };
    const std::vector<Jump> jumps{
        {"over the rope", 0.35f, 1, 1, 0},
        {"over it again", 0.30f, 2, 2, 0},
        {"too late: still taking off", 0.05f, 1, 2, 1},
        {"too early: landing", 0.62f, 0, 2, 2},
    };
    for (const Jump& j : jumps) {
        untilDownIn(j.before);
        press();
        comeDown();
        EXPECT_EQ(rope->score, j.score) << j.what;
        EXPECT_EQ(events("girl_game_jump_true"), j.trueJumps) << j.what;
        EXPECT_EQ(events("girl_game_jump_false"), j.falseJumps) << j.what;
        EXPECT_EQ(rope->scoreTxt->text(), std::to_string(10 - j.score)) << j.what;
        // The swing up changes nothing.
        h.runFor(1.0f / rope->ropeSpeed + 0.05f);
        EXPECT_TRUE(rope->isUp);
        EXPECT_EQ(rope->score, j.score) << j.what;
    }
    for (int n = 0; n < SkippingRope::WIN_SCORE_COUNT; ++n) {
        untilDownIn(0.35f);
        press();
        comeDown();
    }
    EXPECT_EQ(rope->state, SkippingRope::State::finish);
    EXPECT_EQ(events("girl_game_finished"), 1);
    EXPECT_FALSE(rope->enabled());
    EXPECT_FALSE(rope->col->enabled());
    EXPECT_FALSE(girl->gameObject().activeSelf());
    EXPECT_TRUE(girlFind->gameObject().activeSelf());
}

// Both games keep their beat on game time: a window's slower, uneven frames give the same count of
// faces and swings as the fixed-step harness.
TEST_F(ArcadeGamesTest, BothGamesKeepTheirBeatAtAnyFrameRate) {
    struct Rate {
        const char* what;
        std::vector<float> frames; // repeated
    };
    const std::vector<Rate> rates{{"60 fps", {1.0f / 60.0f}},
                                  {"14 fps", {0.07f}},
                                  {"uneven", {1.0f / 30.0f, 1.0f / 90.0f, 1.0f / 45.0f, 0.05f}}};
    std::vector<int> faces;
    std::vector<int> swings;
    for (const Rate& r : rates) {
        machine->state = State::idle;
        machine->faceCounter = 0;
        machine->clicked();
        rope->state = SkippingRope::State::playing;
        rope->timer = 0.0f;
        rope->isUp = false;
        int flips = 0;
        bool was = rope->isUp;
        const double end = e.time().time() + 10.9;
        for (std::size_t i = 0; e.time().time() < end; ++i) {
            e.step(r.frames[i % r.frames.size()]);
            flips += rope->isUp != was;
            was = rope->isUp;
        }
        faces.push_back(machine->faceCounter);
        swings.push_back(flips);
        machine->stopAllRoutines();
    }
    for (std::size_t i = 1; i < rates.size(); ++i) {
        EXPECT_EQ(faces[i], faces[0]) << rates[i].what;
        EXPECT_EQ(swings[i], swings[0]) << rates[i].what;
    }
    EXPECT_EQ(faces[0], 17);  // one at once, then one every 2/3 s
    EXPECT_EQ(swings[0], 13); // one every 0.8 s
}

} // namespace
