/*
 * Plays DominoRules through its public calls and checks the chain's ends, the turns and the result
 * of each game. The sheriff's turn is one call to playSheriff, while Velmira's takes two:
 * beginVelmiraMove picks her move and completeVelmiraMove lays it. She opens every game.
 * velmiraMoves joins her two calls, playLine builds whole lines on it, and layoutWith swaps some
 * tiles of the standard layout so that one rule can be tried alone. Each test makes its own rules
 * objects, so no state passes between tests.
 */
#include "locations/part2/mental_hospital/DominoRules.h"

#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using game::DominoMove;
using game::DominoRules;
using game::DominoSide;
using game::DominoState;
using game::DominoTile;

constexpr DominoSide L = DominoSide::Left;
constexpr DominoSide R = DominoSide::Right;

// One drop by the sheriff. The index counts from 0 and keeps naming the same tile through the
// game, because his hand does not close up when a tile is laid.
struct SheriffStep {
    int index;
    DominoSide side;
};

// Velmira's move as the scene runs it: begun, then laid when its animation ends.
std::optional<DominoMove> velmiraMoves(DominoRules& rules) {
    // On her turn an empty result also ends the game: this call finds that she has no reply and
    // sets SheriffWon. It must therefore follow each drop of the sheriff, even his last.
    const std::optional<DominoMove> move = rules.beginVelmiraMove();
    if (move) {
        EXPECT_TRUE(rules.completeVelmiraMove(*move));
    }
    return move;
}

// Plays the opening and then the sheriff's line with Velmira's answers; gives her moves in order.
std::vector<int> playLine(DominoRules& rules, const std::vector<SheriffStep>& line) {
    // Holds indices into her hand, the opening first. The drops {3, R}, {2, R} give 2, 0, 3.
    std::vector<int> answers;
    if (const auto opening = velmiraMoves(rules)) {
        answers.push_back(opening->index);
    }
    for (const SheriffStep& step : line) {
        // A line may run on after the game has ended. ADD_FAILURE and a break stop it, since the
        // ASSERT macros return without a value and do not compile in a function that returns a
        // vector.
        if (rules.state() != DominoState::SheriffPlaying) {
            ADD_FAILURE() << "the sheriff has no turn for his tile " << step.index;
            break;
        }
        EXPECT_TRUE(rules.playSheriff(step.index, step.side)) << "tile " << step.index;
        if (const auto answer = velmiraMoves(rules)) {
            answers.push_back(answer->index);
        }
    }
    return answers;
}

// Slot 2 of her hand is the tile she opens with, so replacing it sets the ends the sheriff meets.
// Her other tiles stay standard.
DominoRules::Layout layoutWith(DominoTile initial, DominoTile opening, DominoRules::Hand sheriff) {
    DominoRules::Layout layout = DominoRules::standardLayout();
    layout.initial = initial;
    layout.velmira[2] = opening;
    layout.sheriff = sheriff;
    return layout;
}

// A tile on the left meets the chain with its second number, one on the right with its first. So
// 3:5 on the left end 3 must lie as 5:3 and makes 5 the new left end, while 6:5 on the right end 6
// already lies that way round and leaves 5 on the right.
TEST(DominoRulesTest, TheSheriffLaysATileOnlyOnAnEndItFitsAndTheTileTurnsToMeetIt) {
    struct Case {
        const char* what;
        DominoRules::Layout layout;
        int index;
        DominoSide side;
        bool legal;
        // Follows the flag in the move, not the look of the tile: the double 1:1 is expected as
        // turned though both ways look the same.
        bool turned;
        DominoTile lies; // the tile as it lies once laid
        int left;
        int right;
    };
    const DominoRules::Layout board = DominoRules::standardLayout();
    // Opening 1:4 on 1:1 turns and leaves ends 4 and 1, so 4:1 and 1:4 fit both ends.
    const DominoRules::Layout both = layoutWith({1, 1}, {1, 4}, {{{4, 1}, {1, 4}, {1, 1}, {2, 3}}});
    const std::vector<Case> cases{
        {"3:5 on the left end 3 turns", board, 0, L, true, true, {5, 3}, 5, 6},
        {"3:5 does not fit the right end 6", board, 0, R, false, false, {3, 5}, 3, 6},
        {"6:5 on the right end 6 lies as it is", board, 3, R, true, false, {6, 5}, 3, 5},
        {"6:5 does not fit the left end 3", board, 3, L, false, false, {6, 5}, 3, 6},
        {"5:5 fits neither end", board, 1, L, false, false, {5, 5}, 3, 6},
        {"5:5 fits neither end, right", board, 1, R, false, false, {5, 5}, 3, 6},
        {"5:4 fits neither end", board, 2, R, false, false, {5, 4}, 3, 6},
        {"an index below the hand", board, -1, L, false, false, {}, 3, 6},
        {"an index past the hand", board, 4, R, false, false, {}, 3, 6},
        {"4:1 on the left turns", both, 0, L, true, true, {1, 4}, 1, 1},
        {"4:1 on the right turns", both, 0, R, true, true, {1, 4}, 4, 4},
        {"1:4 on the left lies as it is", both, 1, L, true, false, {1, 4}, 1, 1},
        {"1:4 on the right lies as it is", both, 1, R, true, false, {1, 4}, 4, 4},
        {"the double 1:1 on the right end 1", both, 2, R, true, true, {1, 1}, 4, 1},
        {"2:3 fits neither 4 nor 1", both, 3, L, false, false, {2, 3}, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DominoRules rules(c.layout);
        velmiraMoves(rules);
        ASSERT_EQ(rules.state(), DominoState::SheriffPlaying);
        // Must be read before the drop: a move's place is the number of tiles already on its side.
        // After the opening that is 1 on the left and 0 on the right.
        const int placeBefore = rules.placedOn(c.side);
        EXPECT_EQ(rules.sheriffFits(c.index, c.side), c.legal);
        const std::optional<DominoMove> move = rules.playSheriff(c.index, c.side);
        ASSERT_EQ(move.has_value(), c.legal);
        if (c.legal) {
            EXPECT_EQ(move->index, c.index);
            EXPECT_EQ(move->side, c.side);
            EXPECT_EQ(move->place, placeBefore);
            EXPECT_EQ(move->round, rules.round());
            EXPECT_EQ(move->turned, c.turned);
            EXPECT_EQ(rules.sheriffTile(c.index), c.lies);
            EXPECT_TRUE(rules.isSheriffPlaced(c.index));
            EXPECT_EQ(rules.placedOn(c.side), placeBefore + 1);
            EXPECT_EQ(rules.sheriffMoves()[0], c.index);
            EXPECT_EQ(rules.state(), DominoState::VelmiraPlaying);
        } else {
            EXPECT_EQ(rules.state(), DominoState::SheriffPlaying) << "a rejected tile keeps his turn";
            EXPECT_EQ(rules.sheriffMoves()[0], -1);
            // The cases with index -1 and 4 stop here, so their empty tile in the table is not
            // compared.
            if (c.index >= 0 && c.index < DominoRules::HAND_SIZE) {
                EXPECT_EQ(rules.sheriffTile(c.index), c.lies);
                EXPECT_FALSE(rules.isSheriffPlaced(c.index));
            }
        }
        EXPECT_EQ(rules.leftEnd(), c.left);
        EXPECT_EQ(rules.rightEnd(), c.right);
    }
}

// On the winning line his 6:5, 5:5 and 5:4 all go to the right, which takes that end from 6 to 5,
// 5 and 4. She answers the first two with her tiles 0 and 3 and has no reply to the third, so her
// list stops at 2, 0, 3.
TEST(DominoRulesTest, EveryLineThroughVelmirasScriptEndsAsWrittenAndOnlyTheHintsLineWins) {
    struct Case {
        std::vector<SheriffStep> line;
        std::vector<int> velmira;
        DominoState result;
    };
    const std::vector<Case> cases{
        {{{0, L}, {1, L}, {2, L}}, {2, 3, 0, 1}, DominoState::VelmiraWon},
        {{{0, L}, {1, L}, {3, L}}, {2, 3, 0, 1}, DominoState::VelmiraWon},
        {{{0, L}, {2, L}}, {2, 3, 0}, DominoState::VelmiraWon},
        {{{0, L}, {3, L}}, {2, 3, 0}, DominoState::VelmiraWon},
        {{{3, R}, {0, R}}, {2, 0, 1}, DominoState::VelmiraWon},
        {{{3, R}, {1, R}, {0, R}}, {2, 0, 3, 1}, DominoState::VelmiraWon},
        {{{3, R}, {1, R}, {2, R}}, {2, 0, 3}, DominoState::SheriffWon},
        {{{3, R}, {2, R}}, {2, 0, 3}, DominoState::VelmiraWon},
    };
    for (const Case& c : cases) {
        std::ostringstream name;
        for (const SheriffStep& s : c.line) {
            name << s.index << (s.side == L ? "L " : "R ");
        }
        SCOPED_TRACE(name.str());
        DominoRules rules;
        EXPECT_EQ(playLine(rules, c.line), c.velmira);
        EXPECT_EQ(rules.state(), c.result);
        EXPECT_TRUE(rules.isOver());
        EXPECT_FALSE(rules.beginVelmiraMove()) << "nothing moves once the game is over";
        EXPECT_FALSE(rules.playSheriff(0, L));
        EXPECT_FALSE(rules.playSheriff(0, R));
    }
}

// Walks every game a player can reach on the hospital's board: each ends, never needs more than the
// four markers a side, and the one win is the line the hint names.
TEST(DominoRulesTest, EveryReachableGameEndsWithinTheBoardAndTheHintNamesTheOnlyWin) {
    // Holds the tile indices of each won game, not the sides. The same tiles winning on other ends
    // would still add a second entry and fail the comparison below.
    std::vector<std::vector<int>> wins;
    int games = 0;
    std::vector<int> path;
    // Depth-first search with one level per turn of the sheriff. A lambda cannot name itself, so
    // it is passed in as self, and the ASSERT inside needs the void return type.
    auto walk = [&](auto&& self, const DominoRules& from) -> void {
        for (int i = 0; i < DominoRules::HAND_SIZE; ++i) {
            for (const DominoSide side : {L, R}) {
                // Each try plays on its own copy, so nothing has to be undone before the next tile
                // or side.
                DominoRules rules = from;
                if (!rules.playSheriff(i, side)) {
                    continue;
                }
                path.push_back(i);
                // Her reply must run before the result is read, because a drop she cannot answer
                // becomes a win only in beginVelmiraMove.
                velmiraMoves(rules);
                EXPECT_LE(rules.placedOn(L), DominoRules::HAND_SIZE);
                EXPECT_LE(rules.placedOn(R), DominoRules::HAND_SIZE);
                if (rules.isOver()) {
                    ++games;
                    if (rules.state() == DominoState::SheriffWon) {
                        wins.push_back(path);
                    }
                } else {
                    ASSERT_EQ(rules.state(), DominoState::SheriffPlaying);
                    self(self, rules);
                }
                // The path is shared by all levels, so each push needs this pop, or the next
                // branch would start with a tile it did not play.
                path.pop_back();
            }
        }
    };
    DominoRules rules;
    velmiraMoves(rules);
    // Only his tiles 0 and 3 answer her opening, so no first move wins at once.
    for (int i = 0; i < DominoRules::HAND_SIZE; ++i) {
        EXPECT_EQ(rules.sheriffFits(i, L) || rules.sheriffFits(i, R), i == 0 || i == 3) << "tile " << i;
    }
    walk(walk, rules);
    EXPECT_GT(games, 1);

    std::vector<int> hinted;
    std::istringstream pairs{std::string(DominoRules::HINT_PAIRS)};
    for (std::string pair; std::getline(pairs, pair);) {
        if (pair.empty()) {
            continue;
        }
        const DominoTile named{pair[0] - '0', pair[2] - '0'};
        int found = -1;
        for (int i = 0; i < DominoRules::HAND_SIZE; ++i) {
            const DominoTile t = DominoRules::standardLayout().sheriff[i];
            // The hint may name a tile either way round: 5:6 would find his 6:5 too.
            if (t == named || t == DominoTile{named.second, named.first}) {
                found = i;
            }
        }
        ASSERT_GE(found, 0) << pair << " is not a tile of the sheriff";
        hinted.push_back(found);
    }
    EXPECT_EQ(wins, std::vector<std::vector<int>>{hinted});
}

// The initial tile's first number is the left end and its second the right. With 2:6 and the
// opening 6:2 both ends match and the left is taken; with 1:6 and 6:3 the 6 is on the right, so
// she goes there.
TEST(DominoRulesTest, VelmiraLaysHerTileOnTheLeftWhenItFitsThereAndWithNoTileToLayTheSheriffWins) {
    struct Case {
        const char* what;
        DominoTile initial;
        DominoTile opening;
        std::optional<DominoSide> side;
    };
    const std::vector<Case> cases{
        {"fits the left end only", {6, 6}, {6, 3}, L},
        {"fits the right end only", {1, 6}, {6, 3}, R},
        {"fits both ends", {2, 6}, {6, 2}, L},
        {"fits neither end: no tile, no waiting", {1, 1}, {2, 3}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DominoRules rules(layoutWith(c.initial, c.opening, DominoRules::standardLayout().sheriff));
        const std::optional<DominoMove> move = rules.beginVelmiraMove();
        ASSERT_EQ(move.has_value(), c.side.has_value());
        if (c.side) {
            EXPECT_EQ(move->index, 2);
            EXPECT_EQ(move->side, *c.side);
            EXPECT_EQ(rules.state(), DominoState::VelmiraPlaying);
            EXPECT_FALSE(rules.isVelmiraPlaced(2)) << "laid only when its move ends";
        } else {
            EXPECT_EQ(rules.state(), DominoState::SheriffWon);
        }
    }
}

TEST(DominoRulesTest, AFirstMoveVelmirasScriptDoesNotAnswerWinsAtOnce) {
    // 3:1 and 3:2 answer the opening too on this board; the script has no reply to either.
    const DominoRules::Layout layout = layoutWith({6, 6}, {6, 3}, {{{3, 5}, {3, 1}, {3, 2}, {6, 5}}});
    for (const int first : {1, 2}) {
        SCOPED_TRACE(first);
        DominoRules rules(layout);
        // The list holds just her opening: his drop makes the left end 1 or 2, her next begin
        // finds no move, and the game is won after one drop.
        EXPECT_EQ(playLine(rules, {{first, L}}), std::vector<int>{2});
        EXPECT_EQ(rules.state(), DominoState::SheriffWon);
    }
}

// Picking a tile up depends on the turn and on whether it has been laid, not on whether it fits.
// On his first turn all four can be picked, though only 3:5 and 6:5 have an end to go to.
TEST(DominoRulesTest, OnlyTheSheriffsTilesStillInHandTakeATouchAndOnlyOnHisTurn) {
    DominoRules rules;
    auto pickable = [&rules] {
        std::vector<bool> out;
        for (int i = 0; i < DominoRules::HAND_SIZE; ++i) {
            out.push_back(rules.canPickSheriff(i));
        }
        return out;
    };
    const std::vector<bool> none(DominoRules::HAND_SIZE, false);
    EXPECT_EQ(pickable(), none) << "before the opening";
    const std::optional<DominoMove> opening = rules.beginVelmiraMove();
    ASSERT_TRUE(opening);
    EXPECT_EQ(pickable(), none) << "while her tile moves";
    EXPECT_FALSE(rules.playSheriff(0, L)) << "no drop while her tile moves";
    ASSERT_TRUE(rules.completeVelmiraMove(*opening));
    EXPECT_EQ(pickable(), (std::vector<bool>{true, true, true, true}));

    ASSERT_TRUE(rules.playSheriff(3, R));
    EXPECT_EQ(pickable(), none) << "after his drop";
    velmiraMoves(rules);
    ASSERT_EQ(rules.state(), DominoState::SheriffPlaying);
    EXPECT_EQ(pickable(), (std::vector<bool>{true, true, true, false})) << "the laid tile stays out of play";
    for (const DominoSide side : {L, R}) {
        EXPECT_FALSE(rules.sheriffFits(3, side));
        EXPECT_FALSE(rules.playSheriff(3, side)) << "a laid tile cannot be laid again";
    }
    EXPECT_EQ(rules.state(), DominoState::SheriffPlaying);

    ASSERT_TRUE(rules.playSheriff(1, R));
    velmiraMoves(rules);
    ASSERT_TRUE(rules.playSheriff(2, R));
    velmiraMoves(rules);
    ASSERT_EQ(rules.state(), DominoState::SheriffWon);
    EXPECT_EQ(pickable(), none) << "after the game";
}

// The given move is compared with the one begun. A copy with another index or side is turned down,
// and the move under way stays open for the right one.
TEST(DominoRulesTest, VelmirasMoveIsLaidOnceAndOnlyWhileItIsTheOneBegun) {
    DominoRules rules;
    const std::optional<DominoMove> opening = rules.beginVelmiraMove();
    ASSERT_TRUE(opening);
    EXPECT_FALSE(rules.beginVelmiraMove()) << "no second move while one is under way";
    DominoMove other = *opening;
    other.index = 0;
    EXPECT_FALSE(rules.completeVelmiraMove(other));
    other = *opening;
    // The opening goes to the left end, so R makes this a different move.
    other.side = R;
    EXPECT_FALSE(rules.completeVelmiraMove(other));
    EXPECT_FALSE(rules.isVelmiraPlaced(2));
    ASSERT_TRUE(rules.completeVelmiraMove(*opening));
    EXPECT_TRUE(rules.isVelmiraPlaced(2));
    EXPECT_EQ(rules.leftEnd(), 3);
    EXPECT_FALSE(rules.completeVelmiraMove(*opening)) << "laid once";
    EXPECT_EQ(rules.velmiraMoves(), (std::array<int, DominoRules::HAND_SIZE>{2, -1, -1, -1}));
    EXPECT_EQ(rules.placedOn(L), 1);
    EXPECT_FALSE(rules.beginVelmiraMove()) << "it is the sheriff's turn";
    EXPECT_EQ(rules.state(), DominoState::SheriffPlaying);
}

// A restart may come at any moment, also while her tile moves or a result banner runs: the new game
// starts clean in a new round, and whatever the old one left running can no longer touch it.
TEST(DominoRulesTest, ARestartAtAnyMomentStartsACleanGameThatStaleMovesAndBannersCannotTouch) {
    struct Case {
        const char* what;
        std::vector<SheriffStep> line;
        bool herMoveRunning; // her next move begun but not laid
    };
    const std::vector<Case> cases{
        {"before the opening", {}, false},
        {"during her opening", {}, true},
        {"on the sheriff's turn", {{3, R}}, false},
        {"during her answer", {{3, R}, {1, R}}, true},
        {"on the win banner", {{3, R}, {1, R}, {2, R}}, false},
        {"on the lose banner", {{3, R}, {2, R}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DominoRules rules;
        std::optional<DominoMove> stale;
        // To stop inside her move, all drops but the last are played with her answers; then the
        // last drop is made directly and her reply is begun but not laid. For {3, R}, {1, R} this
        // leaves her tile 3 moving, and for an empty line her opening.
        if (c.herMoveRunning) {
            if (!c.line.empty()) {
                playLine(rules, {c.line.begin(), c.line.end() - 1});
                ASSERT_TRUE(rules.playSheriff(c.line.back().index, c.line.back().side));
            }
            stale = rules.beginVelmiraMove();
            ASSERT_TRUE(stale);
        } else if (!c.line.empty()) {
            playLine(rules, c.line);
        }
        // Must be taken before start, which opens a new round. Whatever outlives a game can keep
        // this number and ask isCurrent before it acts.
        const int oldRound = rules.round();

        rules.start();

        EXPECT_FALSE(rules.isCurrent(oldRound)) << "a banner of the old game sees it is stale";
        EXPECT_TRUE(rules.isCurrent(rules.round()));
        EXPECT_EQ(rules.state(), DominoState::NotStarted);
        if (stale) {
            EXPECT_FALSE(rules.completeVelmiraMove(*stale)) << "the old move is not completed";
        }
        EXPECT_EQ(rules.leftEnd(), 6);
        EXPECT_EQ(rules.rightEnd(), 6);
        EXPECT_EQ(rules.placedOn(L), 0);
        EXPECT_EQ(rules.placedOn(R), 0);
        for (int i = 0; i < DominoRules::HAND_SIZE; ++i) {
            EXPECT_FALSE(rules.isSheriffPlaced(i));
            EXPECT_FALSE(rules.isVelmiraPlaced(i));
            EXPECT_EQ(rules.sheriffTile(i), DominoRules::standardLayout().sheriff[i]) << "turned back";
            EXPECT_EQ(rules.velmiraTile(i), DominoRules::standardLayout().velmira[i]);
            EXPECT_EQ(rules.sheriffMoves()[i], -1);
            EXPECT_EQ(rules.velmiraMoves()[i], -1);
        }
        // A tile still marked as laid from the old game would make one of these drops fail.
        EXPECT_EQ(playLine(rules, {{3, R}, {1, R}, {2, R}}), (std::vector<int>{2, 0, 3}));
        EXPECT_EQ(rules.state(), DominoState::SheriffWon) << "the new game plays out in full";
    }
}

} // namespace
