/*
 * Checks the rules of the duck game without a scene: the level table, the scoring of shots and the
 * passing of levels. DucksRun counts the hits of a round itself but not the score, which the
 * caller passes in and updates from the returned deltas.
 */
#include "playroom/ducks/DucksRun.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::PlayRoom::Games::DuckGame::DucksRun;

TEST(DucksRunTest, TenLevelsShortenToThirtySecondsWhileTheTargetsClimbToTwoThousand) {
    const std::vector<std::pair<int, int>> table{{60, 200},  {50, 400},  {40, 600},  {35, 800},  {30, 1000},
                                                 {30, 1200}, {30, 1400}, {30, 1600}, {30, 1800}, {30, 2000}};
    const auto levels = DucksRun::DefaultLevels();
    ASSERT_EQ(levels.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        // LevelNumber counts from 0, while the failure messages count from 1.
        EXPECT_EQ(levels[i].LevelNumber, static_cast<int>(i));
        EXPECT_EQ(levels[i].LevelDuration, table[i].first) << "level " << i + 1;
        EXPECT_EQ(levels[i].TargetPoints, table[i].second) << "level " << i + 1;
    }
}

TEST(DucksRunTest, ShotsScoreHitsCombosAndMissesButNeverBelowZero) {
    struct Case {
        int hitsBefore; // in this round
        int hits;
        int runScore;
        std::vector<int> deltas;
        std::vector<int> sounds;
    };
    // A sound index is the hit's place in the round, from 0: after one earlier hit, a double shot
    // plays 1 and 2.
    const std::vector<Case> cases{
        {0, 1, 0, {10}, {0}},
        {1, 1, 10, {10}, {1}},
        {2, 1, 20, {10, 20}, {2}},        // the round's third: 20 more
        {1, 2, 10, {10, 10, 20}, {1, 2}}, // one shot, two ducks
        {0, 0, 50, {-10}, {}},
        {0, 0, 10, {-10}, {}},
        {0, 0, 9, {-9}, {}}, // to 0, never below
        {0, 0, 0, {0}, {}},
    };
    for (const Case& c : cases) {
        // A new run for each case, so that hits from one don't count towards the next one's combo.
        DucksRun run;
        run.FirstLevel();
        for (int i = 0; i < c.hitsBefore; ++i) {
            run.Fire(1, 0);
        }
        const DucksRun::Shot shot = run.Fire(c.hits, c.runScore);
        EXPECT_EQ(shot.scoreDeltas, c.deltas) << c.hitsBefore << "+" << c.hits << " at " << c.runScore;
        EXPECT_EQ(shot.hitSoundIndices, c.sounds);
        EXPECT_EQ(shot.missed, c.hits == 0);
    }
    // A whole round: 10 + 10 + 10 + 20.
    DucksRun run;
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        // Each shot gets the total so far, as the caller must keep it.
        for (int d : run.Fire(1, total).scoreDeltas) {
            total += d;
        }
    }
    EXPECT_EQ(total, 50);
    run.NewRound();
    // The new round starts the hit count again, so this is a first hit worth a plain 10.
    EXPECT_EQ(run.Fire(1, total).scoreDeltas, std::vector<int>{10});
}

TEST(DucksRunTest, ALevelPassesAtItsTargetAndTheLastLevelStaysTheLast) {
    DucksRun run;
    run.FirstLevel();
    EXPECT_FALSE(run.IsLevelPassed(190));
    EXPECT_TRUE(run.IsLevelPassed(200));
    // Twelve steps from level 0 would lead to 12, but the run stays at 9, the last of ten.
    for (int i = 0; i < 12; ++i) {
        run.NextLevel();
    }
    EXPECT_TRUE(run.IsLastLevel());
    EXPECT_EQ(run.CurrentLevel().LevelNumber, 9);
    // The last level's target is 2000, so 1990 falls just short.
    EXPECT_FALSE(run.IsLevelPassed(1990));
    run.FirstLevel();
    EXPECT_EQ(run.CurrentLevel().LevelNumber, 0);
}

} // namespace
