/*
 * Tests the Tetris rules without a scene: how the line turns and moves, how it lands, which runs
 * are found and how the board closes up. Most tests build a board from text, put a line of known
 * colours on it, call one or two steps of the logic and compare the whole board as text. The steps
 * build on each other: a search returns areas of tiles, the removal takes those areas, and loose
 * tiles of the last shape fall in a separate call afterwards. Rows count downwards from 0, so
 * negative rows lie above the board.
 */
#include "playroom/tetris/TetrisLogic.h"

#include "platform/log/Log.h"
#include "platform/time/Random.h"
#include "playroom/tetris/ShapeHub.h"
#include "playroom/tetris/TetrisBoardText.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using game::Direction;
using game::Pair;
using game::TetrisLogic;
using game::TetrisShape;
using game::TetrisTileType;
using Rows = std::vector<std::string>;

// Keeps the order of the tiles, so a comparison checks which tile stands where and not just which
// cells are covered. Cells above the board come out with negative rows.
std::vector<Pair> cellsOf(const TetrisShape& shape) {
    std::vector<Pair> cells;
    for (const auto& t : shape.tiles()) {
        cells.push_back(shape.GetTileBoardPos(t));
    }
    return cells;
}

// The line template coloured R, B, G as tiles 0, 1, 2.
TetrisShape colouredLine() {
    // Works on copies, so the shared template keeps its own colours. Every rotation state holds
    // its own tiles and has to be coloured, or the line would change colours when turned. With the
    // anchor in the middle, the line reads blue, red, green from left to right.
    TetrisShape shape = game::ShapeHub::allShapes().front();
    const TetrisTileType colours[] = {TetrisTileType::red, TetrisTileType::blue, TetrisTileType::green};
    std::vector<TetrisShape::State> states = shape.allShapeStates();
    for (auto& state : states) {
        for (std::size_t k = 0; k < state.size(); ++k) {
            state[k].SetType(colours[k]);
        }
    }
    return TetrisShape(states, shape.pos());
}

// What a search found, drawn on the board's grid, and its colours in their order.
struct Found {
    Rows rows;
    std::string colours;
};

// Draws each tile at the position it holds now, so call it before a removal, which renumbers
// tiles. Each colour name is followed by a space, hence expected texts such as "blue red ".
Found foundOf(const TetrisLogic& logic, const game::TetrisAreas& areas) {
    Found f{Rows(static_cast<std::size_t>(logic.height()),
                 std::string(static_cast<std::size_t>(logic.width()), '.')),
            ""};
    for (const auto& [type, set] : areas) {
        f.colours += std::string(game::toString(type)) + " ";
        for (const auto& tile : set) {
            f.rows[static_cast<std::size_t>(tile->Pos().i)][static_cast<std::size_t>(tile->Pos().j)] =
                test::letterOf(*tile);
        }
    }
    return f;
}

TEST(TetrisShapeTest, EachRotationStateTurnsTheLineAQuarterClockwiseAboutItsMiddle) {
    struct Case {
        int rotation;
        std::vector<Pair> cells; // tiles 0, 1, 2 with the anchor at (5, 4)
    };
    // Vertical states stand on the anchor's row and reach two rows up. In state 1 the middle tile
    // is at (4,4), the former left tile on top at (3,4) and the former right tile at the bottom at
    // (5,4).
    const Case cases[] = {
        {0, {{5, 4}, {5, 3}, {5, 5}}},  {1, {{4, 4}, {3, 4}, {5, 4}}}, {2, {{5, 4}, {5, 5}, {5, 3}}},
        {3, {{4, 4}, {5, 4}, {3, 4}}},  {4, {{5, 4}, {5, 3}, {5, 5}}}, // past the last state: back to 0
        {-1, {{4, 4}, {5, 4}, {3, 4}}},                                // below 0: the last state
    };
    for (const Case& c : cases) {
        TetrisShape shape = colouredLine();
        shape.SetPos({5, 4});
        shape.SetRotation(c.rotation);
        EXPECT_EQ(cellsOf(shape), c.cells) << "rotation " << c.rotation;
    }
    TetrisShape shape = colouredLine();
    // Steps back from state 0, so the index must wrap to 3 and not go negative; the step forward
    // then wraps the other way.
    shape.RotateShapeBackward();
    EXPECT_EQ(shape.rotationIndex(), 3);
    shape.RotateShapeForward();
    EXPECT_EQ(shape.rotationIndex(), 0);
    EXPECT_EQ((Pair{1, 2}).toString(), "(1,2)");
    EXPECT_EQ(shape.tiles()[1].toString(), "blue (0,-1)");
}

TEST(TetrisShapeTest, ARandomLineNeverHoldsThreeTilesOfOneColourAndEachTileKeepsItsColourInEveryState) {
    // A fixed seed makes the 400 draws the same in every run, so a failure can be repeated by its
    // draw number.
    plat::Random random(7);
    std::set<TetrisTileType> seen;
    for (int draw = 0; draw < 400; ++draw) {
        TetrisShape& shape = game::ShapeHub::GetRandomShape(random);
        const auto& states = shape.allShapeStates();
        std::map<TetrisTileType, int> count;
        for (std::size_t k = 0; k < states.front().size(); ++k) {
            const TetrisTileType type = states.front()[k].Type();
            ASSERT_NE(type, TetrisTileType::none);
            seen.insert(type);
            ++count[type];
            // The states store their tiles separately, so a colour written to one state alone
            // would show as a tile changing colour on rotation.
            for (const auto& state : states) {
                EXPECT_EQ(state[k].Type(), type) << "tile " << k << " of draw " << draw;
            }
        }
        // The line has three tiles, so two of a colour is the limit; a landed line of a single
        // colour would be a run by itself.
        for (const auto& [type, n] : count) {
            EXPECT_LE(n, 2) << "draw " << draw;
        }
    }
    EXPECT_EQ(seen.size(), 4u) << "every colour is drawn";
}

TEST(TetrisLogicTest, ANewLineStandsAboveTheMiddleAndIsACopyOfItsTemplate) {
    TetrisLogic logic = test::boardOf(Rows(14, "........."));
    // Stands in for a tile of the previous line: it carries the last-shape mark, which starting a
    // new line has to clear so that only the newest line's tiles can count as loose.
    logic.SetTile({13, 0}, std::make_shared<game::TetrisTile>(Pair{13, 0}, TetrisTileType::red));
    logic.GetTile(13, 0)->isFromLastShape = true;
    TetrisShape shape = colouredLine();
    logic.StartNewShape(shape);
    ASSERT_NE(logic.CurrentShape(), nullptr);
    // The anchor is column 9 / 2 = 4 on row -1, so the whole line waits just above the board until
    // its first step down.
    EXPECT_EQ(cellsOf(*logic.CurrentShape()), (std::vector<Pair>{{-1, 4}, {-1, 3}, {-1, 5}}));
    EXPECT_FALSE(logic.GetTile(13, 0)->isFromLastShape) << "the last shape is no longer the last";
    plat::Random random(3);
    // Recolours the source after the start. If the falling line shared its tiles, the red and blue
    // checked below would most likely be gone after eight redraws.
    for (int n = 0; n < 8; ++n) {
        shape.RandomizeTiles(random);
    }
    EXPECT_EQ(logic.CurrentShape()->tiles()[0].Type(), TetrisTileType::red) << "the falling line is a copy";
    EXPECT_EQ(logic.CurrentShape()->tiles()[1].Type(), TetrisTileType::blue);
    ASSERT_TRUE(logic.CanMoveShapeByDirection(logic.CurrentShape(), Direction::down));
    logic.MoveCurrentShape(Direction::down);
    EXPECT_EQ(cellsOf(*logic.CurrentShape()), (std::vector<Pair>{{0, 4}, {0, 3}, {0, 5}}));
}

TEST(TetrisLogicTest, MovesAndRotationsAreTriedAndUndoneAndRefusedAtWallsAndTiles) {
    // The falling line's anchor and rotation, the move, and whether it is allowed.
    struct Case {
        // Printed with each failure to tell which case went wrong.
        const char* name;
        Pair anchor;
        int rotation;
        Rows board;
        Direction dir;
        bool canMove;
        bool canRotate;
    };
    const Rows empty(14, ".........");
    // The line at (5,4) covers columns 3 to 5, so this tile in column 6 blocks a step to the right
    // only.
    Rows tileRightOfLine = empty;
    tileRightOfLine[5] = "......B..";
    Rows floorUnderLine = empty;
    floorUnderLine[6] = "....G....";
    // Leaves the horizontal line free to move, but the next state needs cells (3,4), (4,4) and
    // (5,4), and the middle one is taken.
    Rows tileAboveAnchor = empty;
    tileAboveAnchor[4] = "....G....";
    const Case cases[] = {
        {"to the left wall", {5, 1}, 0, empty, Direction::left, false, true},
        {"away from the left wall", {5, 1}, 0, empty, Direction::right, true, true},
        {"to the right wall", {5, 7}, 0, empty, Direction::right, false, true},
        {"into a tile", {5, 4}, 0, tileRightOfLine, Direction::right, false, true},
        {"onto a tile below", {5, 4}, 0, floorUnderLine, Direction::down, false, true},
        {"through the floor", {13, 4}, 0, empty, Direction::down, false, true},
        // Rotation into a horizontal state that would reach column -1 or 9 is refused.
        {"vertical at the left wall", {5, 0}, 1, empty, Direction::right, true, false},
        {"vertical at the right wall", {5, 8}, 3, empty, Direction::left, true, false},
        // At row 0 the upper tiles of the vertical line stand above the board: allowed.
        {"horizontal on the top row", {0, 4}, 0, empty, Direction::up, true, true},
        {"rotating into a tile", {5, 4}, 0, tileAboveAnchor, Direction::down, true, false},
    };
    for (const Case& c : cases) {
        TetrisLogic logic = test::boardOf(c.board);
        logic.StartNewShape(colouredLine());
        TetrisShape* shape = logic.CurrentShape();
        shape->SetPos(c.anchor);
        shape->SetRotation(c.rotation);
        // Both questions try the move on the real shape, so the cells are recorded first to prove
        // that it was put back, after refusals as well as after allowed moves.
        const std::vector<Pair> before = cellsOf(*shape);
        EXPECT_EQ(logic.CanMoveShapeByDirection(shape, c.dir), c.canMove) << c.name;
        EXPECT_EQ(logic.CanRotateShapeForward(), c.canRotate) << c.name;
        EXPECT_EQ(cellsOf(*shape), before) << c.name << ": a test leaves the shape as it was";
        EXPECT_EQ(shape->rotationIndex(), (c.rotation + 4) % 4) << c.name;
    }
    // Without a falling line the questions answer false and the actions do nothing, so callers may
    // ask between two lines.
    TetrisLogic logic(9, 14);
    EXPECT_FALSE(logic.CanMoveShapeByDirection(nullptr, Direction::down));
    EXPECT_FALSE(logic.CanRotateShapeForward()) << "no falling shape";
    logic.MoveCurrentShape(Direction::down);
    logic.DropShapeDown();
    EXPECT_EQ(test::textOf(logic), empty) << "nothing happens without a shape";
}

TEST(TetrisLogicTest, LandingWritesTheLineAndLosesItsTilesAboveTheTop) {
    struct Case {
        const char* name;
        Pair anchor;
        int rotation;
        bool hardDrop;
        Rows before;
        Rows after;
    };
    // In the first case the red tile is at row -1 and the blue one at row -2, so only green at row
    // 0 is written. In the second the line falls one row until blue rests on purple; red lands on
    // row 0 and green, at row -1, is lost.
    const Case cases[] = {
        {"vertical line half above the top", {0, 1}, 1, false, {"...", "..."}, {".g.", "..."}},
        {"vertical line on a tile", {0, 1}, 3, true, {"...", "...", ".P."}, {".r.", ".b.", ".P."}},
    };
    for (const Case& c : cases) {
        TetrisLogic logic = test::boardOf(c.before);
        logic.StartNewShape(colouredLine());
        logic.CurrentShape()->SetPos(c.anchor);
        logic.CurrentShape()->SetRotation(c.rotation);
        if (c.hardDrop) {
            logic.DropShapeDown();
        } else {
            logic.LandCurrentShape();
        }
        EXPECT_EQ(logic.CurrentShape(), nullptr) << c.name;
        EXPECT_EQ(test::textOf(logic), c.after) << c.name;
    }
    // The full board: a hard drop of the fresh line ends on the bottom row.
    TetrisLogic logic(9, 14);
    logic.StartNewShape(colouredLine());
    logic.DropShapeDown();
    // The line goes down from row -1 to row 13. The letters are lower case because landing marks
    // the tiles as the last shape's.
    EXPECT_EQ(test::textOf(logic)[13], "...brg...");
    EXPECT_EQ(logic.GetTile(13, 3)->Pos(), (Pair{13, 3}));
}

TEST(TetrisLogicTest, TheRunSearchFindsEveryRunOfThreeOrMoreInRowsAndColumns) {
    struct Case {
        const char* name;
        Rows board;
        Rows found;
        std::string colours;
    };
    // A tile is found when it belongs to a row or column run of at least three of its colour;
    // touching such a run is not enough. In the first case the red tile at (2,2) makes only a pair
    // with the one above it, so it stays out.
    const Case cases[] = {
        {"three in a row with a fourth below the middle: the pair below does not count",
         {".....", ".RRR.", "..R..", "....."},
         {".....", ".RRR.", ".....", "....."},
         "red "},
        {"a plus sign goes whole",
         {"..R..", ".RRR.", "..R..", "....."},
         {"..R..", ".RRR.", "..R..", "....."},
         "red "},
        {"an L goes whole",
         {"R....", "R....", "RRR..", "....."},
         {"R....", "R....", "RRR..", "....."},
         "red "},
        {"a run of two stays",
         {"RR...", "B....", "B....", "GG.GG"},
         {".....", ".....", ".....", "....."},
         ""},
        {"a long run goes whole", {".....", "BBBBB", "....."}, {".....", "BBBBB", "....."}, "blue "},
        {"broken by another colour", {"RRBRR", "....."}, {".....", "....."}, ""},
        {"a column", {"G..", "G..", "G..", "B.."}, {"G..", "G..", "G..", "..."}, "green "},
        {"two colours, in the order first found",
         {"..BBB", "RRR..", "....."},
         {"..BBB", "RRR..", "....."},
         "blue red "},
        {"the colour found first leads even when its run starts lower",
         {"G...P", "G...P", "G...P"},
         {"G...P", "G...P", "G...P"},
         "green purple "},
        // Every tile of the bottom row was met by a vertical walk from above; its row is a run too.
        {"a row reached from above", {"RBR", "RRR", "RRR"}, {"R.R", "RRR", "RRR"}, "red "},
        {"columns of four under a row",
         {"RRRR", "R..R", "R..R", "RRRR"},
         {"RRRR", "R..R", "R..R", "RRRR"},
         "red "},
    };
    for (const Case& c : cases) {
        TetrisLogic logic = test::boardOf(c.board);
        const game::TetrisAreas areas = logic.FindAreasToDelete();
        const Found f = foundOf(logic, areas);
        EXPECT_EQ(f.rows, c.found) << c.name;
        EXPECT_EQ(f.colours, c.colours) << c.name;
        // The marks of a search are kept apart from the tiles, so searching must leave both
        // colours and last-shape marks as they were.
        EXPECT_EQ(test::textOf(logic), c.board) << c.name << ": a search changes no tile";
    }
}

// A mark says that a walk met the tile, not that the tile will go. Here (0,1) is marked though its
// run is only two long, while (0,0) belongs to the column run and has no mark.
TEST(TetrisLogicTest, TheSearchMarksWalkedTilesOneOrTwoAndLeavesStartTilesUnmarked) {
    TetrisLogic logic = test::boardOf({"RR.", "R..", "R.B"});
    logic.FindAreasToDelete();
    // (0,0) starts both walks: the tile to its right is met across (a run too short still marks),
    // the two below it down. The start tiles, (0,0) and B, stay unmarked.
    const int expected[3][3] = {{0, 1, 0}, {2, 0, 0}, {2, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(logic.mark(i, j), expected[i][j]) << "cell " << i << "," << j;
        }
    }
}

TEST(TetrisLogicTest, RemovalClosesUpOnlyTheRemovedCellsAndTheLastShapesLooseTilesFall) {
    struct Case {
        const char* name;
        // Lower case matters here: only tiles marked as the last shape's may fall in the second
        // step.
        Rows board;
        // A letter that turned into a capital shows a tile that lost its last-shape mark because
        // its column was rebuilt.
        Rows removed;
        Rows dropped; // after the loose tiles of the last shape fell
    };
    const Case cases[] = {
        // Top to bottom: red, empty, removed, blue -> empty, red, empty, blue.
        {"a gap above a removed cell is carried down",
         {"R..", "...", "GGG", "B.."},
         {"...", "R..", "...", "B.."},
         {"...", "R..", "...", "B.."}},
        {"a row under a stack",
         {".B.", ".P.", "GGG", "R.R"},
         {"...", ".B.", ".P.", "R.R"},
         {"...", ".B.", ".P.", "R.R"}},
        {"a column under a tile",
         {"B", "G", "G", "G", "P"},
         {".", ".", ".", "B", "P"},
         {".", ".", ".", "B", "P"}},
        // Removals in columns 2 and 6 rebuild columns 2 to 6: their tiles lose the last-shape mark and
        // stay where the rebuild left them, even over a gap; columns 0 and 8 keep theirs and fall.
        {"a removal in columns 2 and 6 rebuilds 2 to 6",
         {"p.p.r.p.p", "..G...G..", "..G...G..", "..G...G.."},
         {"p...R...p", ".........", ".........", "..P...P.."},
         {"....R....", ".........", ".........", "p.P...P.p"}},
        // The landed line's middle tile made a column run; its outer tiles hung on it and fall.
        {"the landed line's outer tiles fall",
         {".....", ".grb.", "..R..", "..R..", "P...."},
         {".....", ".g.b.", ".....", ".....", "P...."},
         {".....", ".....", ".....", ".....", "Pg.b."}},
    };
    for (const Case& c : cases) {
        TetrisLogic logic = test::boardOf(c.board);
        // Removal lowers what stands above by the number of removed cells and keeps the gaps. In
        // the stack case blue and purple each go down one row.
        logic.RemoveAreas(logic.FindAreasToDelete());
        EXPECT_EQ(test::textOf(logic), c.removed) << c.name;
        // Moves only tiles that still carry the mark. In the last case green and blue at row 1
        // fall to row 4, since nothing is below them.
        logic.DropShapeParts();
        EXPECT_EQ(test::textOf(logic), c.dropped) << c.name;
        for (int i = 0; i < logic.height(); ++i) {
            for (int j = 0; j < logic.width(); ++j) {
                // A tile stores its position besides its place in the grid. The two must agree
                // after every shift, because later removals go by the stored position.
                if (auto tile = logic.GetTile(i, j)) {
                    EXPECT_EQ(tile->Pos(), (Pair{i, j})) << c.name << ": positions renumbered";
                }
            }
        }
    }
}

TEST(TetrisLogicTest, ALooseTileWritesItsCellBeforeItFalls) {
    TetrisLogic logic = test::boardOf({"...", "..b", "..."});
    // Clears older lines, so the match below can only come from this fall. The logged cell is the
    // one the tile leaves, (1,2), not the one it lands in.
    plat::Log::clearRecent();
    logic.DropShapeParts();
    EXPECT_TRUE(plat::Log::contains("r: 1 col: 2"));
    EXPECT_EQ(test::textOf(logic), (Rows{"...", "...", "..b"}));
}

TEST(TetrisLogicTest, TwoColoursGoOneAfterTheOtherWithPositionsRenumberedBetween) {
    // Blue is found first (from the top left); red lies above blue cells and moves down when blue goes.
    TetrisLogic logic = test::boardOf({"B...", "BRRR", "BBBB"});
    const game::TetrisAreas areas = logic.FindAreasToDelete();
    ASSERT_EQ(foundOf(logic, areas).colours, "blue red ");
    logic.RemoveAreas(areas);
    EXPECT_EQ(test::textOf(logic), (Rows{"....", "....", "...."})) << "red was removed where it had moved to";
    std::set<std::pair<int, int>> bluePositions;
    // The result of find is dereferenced unchecked, which relies on the assert above that both
    // colours were found.
    for (const auto& tile : *areas.find(TetrisTileType::blue)) {
        bluePositions.insert({tile->Pos().i, tile->Pos().j});
    }
    EXPECT_EQ(bluePositions, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}));
    for (const auto& tile : *areas.find(TetrisTileType::red)) {
        EXPECT_EQ(tile->Pos().i, 2) << "a removed tile keeps the position it had when its colour went";
    }
}

TEST(TetrisLogicTest, WithoutARunALandedLineStaysOverGaps) {
    TetrisLogic logic = test::boardOf({".....", ".....", "..P.."});
    logic.StartNewShape(colouredLine());
    // Column 2 puts the middle tile over the purple one, so the line stops on row 1 with blue and
    // green hanging over (2,1) and (2,3). They stay, for nothing here makes loose tiles fall.
    logic.CurrentShape()->SetPos({-1, 2});
    logic.DropShapeDown();
    const Rows landed{".....", ".brg.", "..P.."};
    EXPECT_EQ(test::textOf(logic), landed);
    EXPECT_TRUE(logic.FindAreasToDelete().empty());
    EXPECT_EQ(test::textOf(logic), landed);
}

TEST(TetrisLogicTest, TheGameIsOverWhenANewLineCannotTakeItsFirstStep) {
    struct Case {
        int column; // of the one tile on row 0
        bool over;
    };
    // The first step takes the line to columns 3 to 5 of row 0. A tile in any of them ends the
    // game, while columns 2 and 6 are the nearest that do not.
    for (const Case c : {Case{2, false}, Case{3, true}, Case{4, true}, Case{5, true}, Case{6, false}}) {
        TetrisLogic logic(9, 14);
        logic.SetTile({0, c.column},
                      std::make_shared<game::TetrisTile>(Pair{0, c.column}, TetrisTileType::red));
        logic.StartNewShape(colouredLine());
        EXPECT_EQ(!logic.CanMoveShapeByDirection(logic.CurrentShape(), Direction::down), c.over)
            << "tile in column " << c.column;
    }
}

} // namespace
