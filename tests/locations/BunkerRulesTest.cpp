/*
 * Checks the rules of two bunker puzzles on their logic classes, without scene, animation or
 * timing. The key panel works in pairs of calls: flip toggles a key and locks the panel, then
 * checkDone unlocks it or reports the solve. The tangram board keeps two things per slot: whether
 * it is busy, and a bit that only a true piece sets. Both tell their completion through a return
 * value that is true once, so the tests watch the return values as well as the state.
 */
#include "locations/part2/bunker/GameKeysBunker.h"
#include "locations/part2/bunker/KeyPanelLogic.h"
#include "locations/part2/bunker/TangramLogic.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::KeyPanelLogic;
using game::TangramLogic;

constexpr int kKeys = 5;
constexpr int kWanted = game::GameKeysBunker::WIN_STATE; // keys 2 and 3 up

// Flips in turn, each one's check over before the next; the state and lamps after them.
TEST(KeyPanelRulesTest, FlipsSetTheKeysAndTheLampsShowTheMatches) {
    struct Case {
        const char* what;
        std::vector<int> flips;
        // Bit i is key i and a flip toggles it: {1, 2, 3, 1} goes 2, 6, 14, 12, so key 1 ends down
        // again.
        int state;
        // Lamp i is lit when key i stands as the pattern wants it, up or down. With all keys down,
        // 0, 1 and 4 already match and only 2 and 3 are dark.
        std::vector<bool> lamps;
        bool solved;
    };
    const std::vector<Case> cases{
        {"none", {}, 0, {true, true, false, false, true}, false},
        {"a wanted key up", {2}, 0b00100, {true, true, true, false, true}, false},
        {"an unwanted key up", {0}, 0b00001, {false, true, false, false, true}, false},
        {"a key flipped back", {4, 4}, 0, {true, true, false, false, true}, false},
        {"the pattern", {3, 2}, kWanted, {true, true, true, true, true}, true},
        {"the pattern with a detour", {1, 2, 3, 1}, kWanted, {true, true, true, true, true}, true},
    };
    for (const Case& c : cases) {
        KeyPanelLogic panel(kKeys, kWanted);
        panel.reset();
        for (int key : c.flips) {
            ASSERT_TRUE(panel.flip(key)) << c.what;
            // Ends the lock set by the flip; without it the row's next flip would be refused and
            // the assert above would end the test.
            panel.checkDone();
        }
        EXPECT_EQ(panel.state(), c.state) << c.what;
        EXPECT_EQ(panel.isSolved(), c.solved) << c.what;
        for (int i = 0; i < kKeys; ++i) {
            EXPECT_EQ(panel.matches(i), c.lamps[static_cast<std::size_t>(i)]) << c.what << ", lamp " << i;
        }
    }
}

// A flip locks the panel until its check is over: flips in between are not taken; a solved panel
// stays locked and is told solved once.
TEST(KeyPanelRulesTest, AFlipLocksThePanelUntilItsCheckAndTheSolveIsToldOnce) {
    KeyPanelLogic panel(kKeys, kWanted);
    panel.reset();
    EXPECT_TRUE(panel.flip(2));
    EXPECT_TRUE(panel.isLocked());
    EXPECT_FALSE(panel.flip(3)) << "during the check";
    EXPECT_FALSE(panel.checkDone());
    EXPECT_FALSE(panel.isLocked());
    // The panel is unlocked here, so it is the index that gets these two refused: keys run from 0
    // to kKeys - 1.
    EXPECT_FALSE(panel.flip(kKeys)) << "no such key";
    EXPECT_FALSE(panel.flip(-1));
    // This solves the panel only because the refused flip above left key 3 down. Had that one
    // counted, key 3 would now drop again and the state would go from 12 back to 4.
    EXPECT_TRUE(panel.flip(3));
    EXPECT_TRUE(panel.checkDone());
    EXPECT_TRUE(panel.isLocked());
    EXPECT_FALSE(panel.checkDone()) << "told once";
    EXPECT_FALSE(panel.flip(0)) << "solved: it stays locked";
    // A reset frees even a solved panel, while the tangram's restart leaves a finished board
    // finished.
    panel.reset();
    EXPECT_EQ(panel.state(), 0);
    EXPECT_TRUE(panel.flip(0));
}

// Moves on a board of three slots: (slot, true piece) into its slot, or lifted out of it.
struct Move {
    bool place;
    int slot;
    bool truePiece;
};

TEST(TangramRulesTest, SlotsTakeOnePieceAndOnlyTruePiecesCount) {
    struct Case {
        const char* what;
        std::vector<Move> moves;
        int state;
        std::vector<bool> busy;
        bool finished;
    };
    const std::vector<Case> cases{
        {"empty", {}, 0, {false, false, false}, false},
        {"a decoy holds its slot and sets no bit", {{true, 0, false}}, 0, {true, false, false}, false},
        {"a true piece sets its bit", {{true, 1, true}}, 0b010, {false, true, false}, false},
        {"lifted, it frees the slot and its bit",
         {{true, 1, true}, {false, 1, true}},
         0,
         {false, false, false},
         false},
        {"the decoy lifted, the true piece in",
         {{true, 0, false}, {false, 0, false}, {true, 0, true}},
         0b001,
         {true, false, false},
         false},
        {"every true piece in",
         {{true, 0, true}, {true, 1, true}, {true, 2, true}},
         0b111,
         {true, true, true},
         true},
        {"complete, a lift changes nothing",
         {{true, 0, true}, {true, 1, true}, {true, 2, true}, {false, 2, true}},
         0b111,
         {true, true, true},
         true},
    };
    for (const Case& c : cases) {
        TangramLogic board(3);
        int completions = 0;
        for (const Move& m : c.moves) {
            if (m.place) {
                ASSERT_TRUE(board.canPlace(m.slot) || board.isFinished()) << c.what;
                // place is true only for the piece that completes the figure, so the sum catches a
                // completion told twice as well as one never told.
                completions += board.place(m.slot, m.truePiece) ? 1 : 0;
            } else {
                board.lift(m.slot, m.truePiece);
            }
        }
        EXPECT_EQ(board.state(), c.state) << c.what;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(board.isBusy(i), c.busy[static_cast<std::size_t>(i)]) << c.what << ", slot " << i;
            EXPECT_EQ(board.canPlace(i), !c.busy[static_cast<std::size_t>(i)]) << c.what << ", slot " << i;
        }
        EXPECT_EQ(board.isFinished(), c.finished) << c.what;
        EXPECT_EQ(completions, c.finished ? 1 : 0) << c.what;
    }
}

// The figure completes once: a piece put back during the reveal, or a restart, tells it no more.
TEST(TangramRulesTest, TheCompletionIsToldOnceAndRestartEmptiesTheBoard) {
    TangramLogic board(3);
    EXPECT_EQ(board.solvedState(), 0b111);
    board.place(0, true);
    // A decoy sets no bit, so state 0 after the restart would not prove slot 1 free; the canPlace
    // loop does.
    board.place(1, false);
    board.restart();
    EXPECT_EQ(board.state(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(board.canPlace(i)) << i;
    }
    EXPECT_FALSE(board.place(0, true));
    EXPECT_FALSE(board.place(1, true));
    EXPECT_TRUE(board.place(2, true));
    EXPECT_FALSE(board.place(2, true)) << "put back: nothing more";
    // The restart above emptied a board still in play; this one follows the completion and does
    // not undo it.
    board.restart();
    EXPECT_TRUE(board.isFinished());
    EXPECT_FALSE(board.place(0, true));
}

} // namespace
