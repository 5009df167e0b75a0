/*
 * Checks the plugging rules of the wires on plain numbers, without a scene. A board is a list with
 * the wire as index and its target as value, or LOOSE when it sits nowhere, and an answer is a
 * list of the same shape. The tests cover which answers are usable, what a single drop does to the
 * board, and when the board equals an answer.
 */
#include "interaction/puzzles/wires/WiresBoard.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::WiresBoard;
using Drop = WiresBoard::Drop;

struct AnswerCase {
    const char* label;
    std::vector<int> answer;
    int wires;
    int targets;
    const char* problem; // a part of the reason, empty when it fits
};

TEST(WiresBoardTest, AnAnswerFitsOnlyWithOneKnownTargetPerWireAndNoTargetTwice) {
    // Each bad row breaks one rule. The too long answer gets 4 targets, so that its last entry 3
    // is a known target and only the length is wrong.
    const std::vector<AnswerCase> cases{
        {"fits", {2, 0, 1}, 3, 3, ""},
        {"too short", {2, 0}, 3, 3, "2 entries for 3 wires"},
        {"too long", {2, 0, 1, 3}, 3, 4, "4 entries for 3 wires"},
        {"empty", {}, 3, 3, "0 entries"},
        {"below zero", {2, -1, 1}, 3, 3, "target -1"},
        {"past the last", {2, 0, 3}, 3, 3, "target 3"},
        {"twice", {1, 0, 1}, 3, 3, "target 1 is the answer of two wires"},
        {"no wires", {}, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string problem = WiresBoard::answerProblem(c.answer, c.wires, c.targets);
        // An expected empty text needs its own comparison, because find("") succeeds in every
        // string and would let any problem pass.
        if (std::string(c.problem).empty()) {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
}

struct DropCase {
    const char* label;
    std::vector<int> before;
    int wire;
    int target;
    Drop result;
    std::vector<int> after;
};

TEST(WiresBoardTest, ADropTakesAFreeTargetKeepsItsOwnAndSendsTheWireLooseOtherwise) {
    const int L = WiresBoard::LOOSE;
    // Refused does not mean unchanged. With {2, 0, L}, wire 1 dropped on target 2 finds it taken
    // by wire 0 and loses its own target 0 as well, which leaves {2, L, L}.
    const std::vector<DropCase> cases{
        {"free target", {L, L, L}, 0, 2, Drop::Moved, {2, L, L}},
        {"over none", {2, L, L}, 0, L, Drop::Refused, {L, L, L}},
        {"back on its own", {2, L, L}, 0, 2, Drop::Kept, {2, L, L}},
        {"taken", {2, L, L}, 1, 2, Drop::Refused, {2, L, L}},
        {"taken while plugged elsewhere", {2, 0, L}, 1, 2, Drop::Refused, {2, L, L}},
        {"move frees the old target", {2, 0, L}, 0, 1, Drop::Moved, {1, 0, L}},
        {"unknown wire", {L, L, L}, 3, 0, Drop::Refused, {L, L, L}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        WiresBoard board(static_cast<int>(c.before.size()));
        // place() sets up the row, so the one drop() below is the only move judged.
        for (int i = 0; i < board.wireCount(); ++i) {
            board.place(i, c.before[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(board.drop(c.wire, c.target), c.result);
        EXPECT_EQ(board.states(), c.after);
    }
}

TEST(WiresBoardTest, TheBoardMatchesAnAnswerOnlyWhenEveryWireSitsOnItsEntry) {
    WiresBoard board(3);
    const std::vector<int> answer{2, 0, 1};
    EXPECT_FALSE(board.matches(answer));
    board.drop(0, 2);
    board.drop(1, 0);
    EXPECT_FALSE(board.matches(answer));
    board.drop(2, 1);
    EXPECT_TRUE(board.matches(answer));
    EXPECT_FALSE(board.matches({2, 0})); // another length never matches
}

} // namespace
