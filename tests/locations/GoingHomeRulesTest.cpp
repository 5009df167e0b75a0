/*
 * Checks the rules behind four puzzles as plain objects, without opening a location: sliding and
 * swapping pipes, dropping stars into cells, turning two mirrors and laying flowers into a book.
 * Most tests walk a table of cases, building a fresh object or calling a static rule for each row,
 * so no row depends on the one before. The row's name or its clicks are printed on failure to tell
 * which case broke.
 */
#include "locations/part3/going_home/FlowerBookPages.h"
#include "locations/part3/going_home/MirrorClue.h"
#include "locations/part3/going_home/PanPipesOrder.h"
#include "locations/part3/going_home/StarSky.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::FlowerBookPages;
using game::MirrorClue;
using game::PanPipesOrder;
using game::StarSky;

// The cases place this step between 0.48, which is still within it, and 0.5, which is past it.
constexpr float S = PanPipesOrder::STEP;

// The pipe moves only when the finger is more than a step away, and then by one step per call
// however far the finger is. The result is held at the borders, so a pipe already at one stays
// there when pushed on.
TEST(PanPipesOrder, APipeFollowsTheFingerInWholeStepsBetweenTheBorders) {
    struct Case {
        const char* what;
        float x;
        float finger;
        float to;
    };
    const std::vector<Case> cases{
        {"within a step: stays", 0.0f, 0.48f, 0.0f},
        {"within a step left: stays", 0.0f, -0.48f, 0.0f},
        {"exactly a step: stays", 0.0f, S, 0.0f},
        {"past a step right", 0.0f, 0.5f, S},
        {"past a step left", 0.0f, -0.5f, -S},
        {"far away: still one step", 0.0f, 4.0f, S},
        {"the right border", 1.0f, 3.0f, PanPipesOrder::RIGHT_BORDER},
        {"the left border", -1.0f, -3.0f, PanPipesOrder::LEFT_BORDER},
        {"at the right border, pushed on", PanPipesOrder::RIGHT_BORDER, 5.0f, PanPipesOrder::RIGHT_BORDER},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PanPipesOrder::stepToward(c.x, c.finger), c.to, 1e-5f) << c.what;
    }
}

// A swap takes places, not pipe ids: {1, 2, 0} with places 0 and 2 exchanged becomes {0, 2, 1}.
// The order is solved when each place holds the id equal to its own index.
TEST(PanPipesOrder, OnlyTheWholeOrderCountsAndASwapExchangesTwoPlaces) {
    struct Case {
        std::vector<int> start;
        std::vector<std::pair<int, int>> swaps;
        std::vector<int> after;
        bool solved;
    };
    const std::vector<Case> cases{
        {{0, 1, 2}, {}, {0, 1, 2}, true},
        {{1, 0, 2}, {}, {1, 0, 2}, false},        // two in place do not make it
        {{1, 0, 2}, {{0, 1}}, {0, 1, 2}, true},   // the swap that wins
        {{2, 1, 0}, {{2, 0}}, {0, 1, 2}, true},   // dropped right to left
        {{1, 2, 0}, {{0, 2}}, {0, 2, 1}, false},  // one in place after it
        {{1, 0, 2}, {{0, 0}}, {1, 0, 2}, false},  // on itself: nothing
        {{1, 0, 2}, {{0, 7}}, {1, 0, 2}, false},  // off the flute: ignored
        {{1, 0, 2}, {{-1, 0}}, {1, 0, 2}, false}, // off the flute: ignored
    };
    for (const Case& c : cases) {
        PanPipesOrder order(c.start);
        for (auto [a, b] : c.swaps) {
            order.swap(a, b);
        }
        EXPECT_EQ(order.ids(), c.after);
        EXPECT_EQ(order.isSolved(), c.solved);
    }
    // In {3, 1, 0, 2} the id 0 stands at index 2; an id that is not in the row gives -1.
    EXPECT_EQ(PanPipesOrder({3, 1, 0, 2}).placeOf(0), 2);
    EXPECT_EQ(PanPipesOrder({3, 1, 0, 2}).placeOf(9), -1);
}

// Two cells side by side and one apart: [0,1]x[0,1], [1.5,2.5]x[0,1].
const std::vector<StarSky::Rect> CELLS{{{0.0f, 0.0f}, {1.0f, 1.0f}}, {{1.5f, 0.0f}, {2.5f, 1.0f}}};

// The dropped star is named by its index in the list, and its own position must not count as
// taking the cell. Edges belong to a cell, so (1, 1) snaps into cell 0, while x = 1.25 lies in the
// gap between 1 and 1.5. A star sent back still reports the taken cell; one that stays where it
// fell reports -1.
TEST(StarSky, AStarSnapsIntoAFreeCellStaysBesideTheGridAndIsSentBackFromATakenOne) {
    const StarSky sky(CELLS);
    struct Case {
        const char* what;
        std::vector<glm::vec2> stars;
        int dropped;
        StarSky::Drop drop;
        int cell;
    };
    const std::vector<Case> cases{
        {"into the first cell", {{0.2f, 0.9f}, {5.0f, 5.0f}}, 0, StarSky::Drop::Snaps, 0},
        {"into the second cell", {{5.0f, 5.0f}, {2.0f, 0.5f}}, 1, StarSky::Drop::Snaps, 1},
        {"on a cell's edge", {{1.0f, 1.0f}}, 0, StarSky::Drop::Snaps, 0},
        {"between the cells", {{1.25f, 0.5f}, {0.5f, 0.5f}}, 0, StarSky::Drop::Stays, -1},
        {"onto a taken cell", {{0.5f, 0.5f}, {0.3f, 0.3f}}, 1, StarSky::Drop::SentBack, 0},
        {"the other star beside it only", {{0.5f, 0.5f}, {1.2f, 0.5f}}, 0, StarSky::Drop::Snaps, 0},
        {"no such star", {{0.5f, 0.5f}}, 3, StarSky::Drop::Stays, -1},
    };
    for (const Case& c : cases) {
        const StarSky::Outcome out = sky.drop(c.dropped, c.stars);
        EXPECT_EQ(out.drop, c.drop) << c.what;
        EXPECT_EQ(out.cell, c.cell) << c.what;
    }
}

// Each cell is asked whether some star lies in it. A second star in one cell does not make up for
// an empty one, and stars outside the cells do no harm.
TEST(StarSky, TheConstellationNeedsEveryCellCoveredNotEveryStarUsed) {
    struct Case {
        const char* what;
        std::vector<glm::vec2> stars;
        bool covered;
    };
    const std::vector<Case> cases{
        {"both cells", {{0.5f, 0.5f}, {2.0f, 0.5f}}, true},
        {"both cells and a star elsewhere", {{0.5f, 0.5f}, {9.0f, 9.0f}, {2.0f, 0.5f}}, true},
        {"one cell twice", {{0.5f, 0.5f}, {0.6f, 0.6f}}, false},
        {"one cell only", {{0.5f, 0.5f}}, false},
        {"no star", {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StarSky::covers(CELLS, c.stars), c.covered) << c.what;
    }
    EXPECT_TRUE(StarSky::covers({}, {})) << "no constellation is covered at once";
}

// Each axis is limited on its own: (9, -9) becomes (1, -2), the right edge in x and the lower one
// in y.
TEST(StarSky, AStarIsKeptInsideItsBorder) {
    const StarSky::Rect border{{-1.0f, -2.0f}, {1.0f, 2.0f}};
    EXPECT_EQ(StarSky::clamp({0.5f, 0.5f}, border), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(StarSky::clamp({9.0f, -9.0f}, border), glm::vec2(1.0f, -2.0f));
    EXPECT_EQ(StarSky::clamp({-9.0f, 9.0f}, border), glm::vec2(-1.0f, 2.0f));
}

// A click on the right mirror moves the spot on the left side, and the other way round. Each click
// turns the mirror by 15 degrees, negative on the left, and the third returns it to 0. The puzzle
// is won with both spots at 1, in whichever order the clicks came: RRRRL wins because four right
// clicks equal one.
TEST(MirrorClue, EachMirrorTurnsInThreeStepsAndMovesTheOtherSidesReflection) {
    struct Case {
        std::string clicks; // R and L
        float right;
        float left;
        int leftSpot;
        int rightSpot;
        bool won;
    };
    const std::vector<Case> cases{
        {"", 0.0f, 0.0f, 0, 0, false},
        {"R", 15.0f, 0.0f, 1, 0, false},
        {"RR", 30.0f, 0.0f, 2, 0, false},
        {"RRR", 0.0f, 0.0f, 0, 0, false}, // three more clicks: the same spot and angle
        {"L", 0.0f, -15.0f, 0, 1, false},
        {"LL", 0.0f, -30.0f, 0, 2, false},
        {"LLL", 0.0f, 0.0f, 0, 0, false},
        {"RL", 15.0f, -15.0f, 1, 1, true},
        {"LR", 15.0f, -15.0f, 1, 1, true},
        {"RRRRL", 15.0f, -15.0f, 1, 1, true},
        {"RRL", 30.0f, -15.0f, 2, 1, false},
    };
    for (const Case& c : cases) {
        MirrorClue clue(3, 3);
        for (char k : c.clicks) {
            k == 'R' ? clue.clickRight() : clue.clickLeft();
        }
        EXPECT_FLOAT_EQ(clue.rightAngle(), c.right) << c.clicks;
        EXPECT_FLOAT_EQ(clue.leftAngle(), c.left) << c.clicks;
        EXPECT_EQ(clue.leftSpot(), c.leftSpot) << c.clicks;
        EXPECT_EQ(clue.rightSpot(), c.rightSpot) << c.clicks;
        EXPECT_EQ(clue.isWon(), c.won) << c.clicks;
    }
    // Two spots a side: the reflection goes back and forth, the mirror still turns in three steps.
    MirrorClue two(2, 2);
    // The spot and the angle wrap separately: two clicks bring the spot to 2 % 2 = 0 while the
    // angle stands at 2 * 15 = 30.
    two.clickRight();
    two.clickRight();
    EXPECT_EQ(two.leftSpot(), 0);
    EXPECT_FLOAT_EQ(two.rightAngle(), 30.0f);
}

// Each move returns true only if it starts the win, so a caller can launch the ending on that
// result without launching it twice. Laying a flower in again or naming an unknown one changes
// nothing, and a skip leaves no flower loose.
TEST(FlowerBookPages, TheWinStartsOnceByTheLastFlowerOrTheSkip) {
    struct Case {
        const char* what;
        std::string moves; // digits: a flower laid in; S: the skip
        std::vector<bool> starts;
        std::vector<int> loose;
    };
    const std::vector<Case> cases{
        {"one by one", "012", {false, false, true}, {}},
        {"a flower laid in twice", "0012", {false, false, false, true}, {}},
        {"two left", "1", {false}, {0, 2}},
        {"the skip", "S", {true}, {}},
        {"the skip twice", "SS", {true, false}, {}},
        {"the skip after the last flower", "012S", {false, false, true, false}, {}},
        {"the last flower after the skip", "0S12", {false, true, false, false}, {}},
        {"no such flower", "7", {false}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        FlowerBookPages book(3);
        std::vector<bool> starts;
        for (char m : c.moves) {
            // The digit's character turns into a flower index, '2' - '0' giving 2. One result is
            // kept per move, so the comparison also shows which move started the win.
            starts.push_back(m == 'S' ? book.skip() : book.place(m - '0'));
        }
        EXPECT_EQ(starts, c.starts) << c.what;
        EXPECT_EQ(book.loose(), c.loose) << c.what;
    }
}

} // namespace
