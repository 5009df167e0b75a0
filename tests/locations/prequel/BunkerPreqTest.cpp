/*
 * Tests the chip puzzle at three levels and then the rest of the bunker. VertexBoard's rules are
 * checked on plain vectors, the scene builder is given spoiled layouts it has to refuse, and the
 * scene tests play the board, mouse, fan, pump and cassette through test::BunkerPreqSteps. In the
 * chip vectors the index is a place on the board and the value is the home of the chip standing
 * there. The goal comes last: the quake frees the cassette, and the visit ends only after its line
 * and the closing speech are closed.
 */
#include "core/progress/ResourceManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationLayout.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/prequel/bunker/BunkerPreqScene.h"
#include "locations/prequel/bunker/ItemLast_BunkerPreq.h"
#include "locations/prequel/bunker/MouseBunkerPreq.h"
#include "locations/prequel/bunker/VertexBoard.h"
#include "locations/prequel/bunker/VertexChip.h"
#include "locations/prequel/bunker/VertexGame.h"
#include "locations/prequel/bunker/VertexSlot.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Engine.h"
#include "support/BunkerPreqSteps.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using game::VertexBoard;
using Click = VertexBoard::Click;
// Marks an empty place in a chip vector, and also stands for no selection when passed to click.
constexpr int N = VertexBoard::NONE;

// The twelve lines of the bunker's board.
const std::set<std::pair<int, int>> kLines{{0, 1}, {0, 2}, {0, 3}, {0, 5}, {0, 6}, {0, 7},
                                           {1, 2}, {2, 4}, {3, 4}, {4, 5}, {4, 6}, {6, 7}};

TEST(VertexBoardTest, TheBoardJoinsExactlyItsTwelveLinesBothWays) {
    const VertexBoard board(game::VertexGame::DEFAULT_ADJACENCY);
    ASSERT_EQ(board.places(), 8);
    for (int a = 0; a < 8; ++a) {
        for (int b = 0; b < 8; ++b) {
            // The set stores each line with the smaller place first, so sorting the pair finds it
            // from both ends. A place paired with itself is not in the set, so the board must not
            // join it to itself.
            const bool line = kLines.count({std::min(a, b), std::max(a, b)}) != 0;
            EXPECT_EQ(board.joined(a, b), line) << a << "-" << b;
        }
    }
    // Places run from 0 to 7, so -1 and 8 are the nearest values off the board on either side.
    // They must answer false instead of reading past a row.
    EXPECT_FALSE(board.joined(-1, 0));
    EXPECT_FALSE(board.joined(0, 8));
    EXPECT_FALSE(board.joined(8, 0));
    EXPECT_FALSE(VertexBoard({{0, 1}, {1}}).joined(1, 1)) << "a short row has no line past its end";
    EXPECT_TRUE(VertexBoard({{0, 7}, {-2, 0}}).joined(1, 0)) << "any number but zero is a line";
}

TEST(VertexBoardTest, AClickFollowsTheFirstRuleThatMatches) {
    struct Case {
        const char* what;
        int selected;
        int place;
        Click click;
    };
    // Chips on 1 (home 7), 2 (home 6) and 4 (home 4); the rest empty.
    const std::vector<int> chips{N, 7, 6, N, 4, N, N, N};
    // The order of the rules shows where two could apply. From 1 to 4 there is no line, yet the
    // click switches, because choosing another chip comes before the check for a line. Place 3 is
    // empty and not joined to 1, so it is refused and the selection is kept. From 4 to 0 a chip
    // would have to pass through a place such as 3, and one click moves along one line only.
    const std::vector<Case> cases{
        {"an empty place with nothing selected", N, 0, Click::ignored},
        {"a place off the board with nothing selected", N, 9, Click::ignored},
        {"a chip with nothing selected", N, 1, Click::selected},
        {"the selected place again", 1, 1, Click::deselected},
        {"another chip, joined or not", 1, 4, Click::switched},
        {"another chip, joined", 1, 2, Click::switched},
        {"an empty place not joined", 1, 3, Click::refused},
        {"an empty place two lines away", 4, 0, Click::refused},
        {"an empty neighbour", 1, 0, Click::moved},
        {"an empty neighbour the other way of its line", 4, 3, Click::moved},
        {"a place off the board", 1, 9, Click::refused},
    };
    const VertexBoard board(game::VertexGame::DEFAULT_ADJACENCY);
    for (const Case& c : cases) {
        const Click got = board.click(chips, c.selected, c.place);
        EXPECT_EQ(got, c.click) << c.what;
        // A sound goes with a click that changes something: selecting, deselecting, switching or
        // moving. Ignored and refused clicks are silent.
        EXPECT_EQ(VertexBoard::sounds(got), c.click != Click::ignored && c.click != Click::refused) << c.what;
    }
}

TEST(VertexBoardTest, TheBoardIsHomeWhenEveryChipIsOnItsOwnPlace) {
    struct Case {
        const char* what;
        std::vector<int> chips;
        bool home;
    };
    // Empty places are skipped, so {0, N, 2} is home and a board without chips counts as home too.
    // In {0, 2, N} the chip on place 1 belongs on 2, which is enough to fail. A home beyond the
    // vector simply never matches its place.
    const std::vector<Case> cases{
        {"no chips", {N, N, N}, true},
        {"every chip home", {0, N, 2}, true},
        {"one chip away", {0, 2, N}, false},
        {"two chips swapped", {2, N, 0}, false},
        {"a chip whose home is off the board", {N, 5, N}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VertexBoard::allHome(c.chips), c.home) << c.what;
    }
}

// A board whose chips share a place or a home, or stand off the board, could lose a chip on a skip
// or never be solved: the builder refuses it, naming the layout.
TEST(BunkerPreqLayoutTest, TheBuilderRefusesChipsWithoutAPlaceOrAHomeOfTheirOwn) {
    struct Case {
        const char* what;
        std::vector<int> homes;
        std::vector<int> starts;
    };
    // Each row spoils one entry of the homes {1, 2, 6, 7} or the starts {7, 6, 2, 1}. With eight
    // places, 8 is the first number off the board.
    const std::vector<Case> cases{
        {"two chips share a home", {1, 1, 6, 7}, {7, 6, 2, 1}},
        {"two chips start on one place", {1, 2, 6, 7}, {7, 7, 2, 1}},
        {"a home off the board", {1, 2, 6, 8}, {7, 6, 2, 1}},
        {"a start off the board", {1, 2, 6, 7}, {7, 6, 2, -1}},
        {"a chip without a home", {1, 2, 6}, {7, 6, 2, 1}},
    };
    for (const Case& c : cases) {
        std::ifstream in(game::bunkerPreqLayoutPath());
        nlohmann::json j = nlohmann::json::parse(in);
        // Only these two lists are replaced; the rest is the layout read from its file, so the
        // builder gets past everything else.
        j["tunables"]["chipHomes"] = c.homes;
        j["tunables"]["chipStarts"] = c.starts;
        test::GameHarness h;
        plat::Engine::Batch batch(h.engine());
        try {
            game::buildBunkerPreq(h.engine(), game::LocationLayout::fromJson(j, "bunker.json"));
            // Reached only if the builder did not throw. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "built with " << c.what;
        } catch (const std::runtime_error& err) {
            // The name given to fromJson has to appear in the message, so that an error points to
            // the layout that caused it.
            EXPECT_NE(std::string(err.what()).find("bunker.json"), std::string::npos)
                << c.what << ": " << err.what();
        }
    }
}

class BunkerPreqVisitTest : public test::BunkerPreqSteps {
protected:
    test::FindSteps everything() { return bunkerPreqFinds(); }
};

TEST_F(BunkerPreqVisitTest, TheLayoutsBoardStartsUnsolvedAndCanBeSolved) {
    open(game::LocName::Preq_Bunker);
    const Board start = startBoard();
    EXPECT_FALSE(VertexBoard::allHome(start));
    // Counts the moves in the solution found, so a layout edited into a trivial board fails here.
    EXPECT_GE(solve(start).size(), 4u) << "more than a chip or two to move";
}

TEST_F(BunkerPreqVisitTest, WalkthroughFindsEverythingAndTheCassetteEndsIt) {
    playThrough(game::LocName::Preq_Bunker, test::Visit::first, everything(), [&] { playTheCassette(); });
    EXPECT_EQ(timesPlayed("preqBunkerQuake"), 1);
}

TEST_F(BunkerPreqVisitTest, TheCompletedBunkerIsPlayedAgainToTheCassette) {
    playThrough(game::LocName::Preq_Bunker, test::Visit::replay, everything(), [&] { playTheCassette(); });
}

// Opens the bunker and starts play before each test. The base fixture leaves this out because its
// tests open the location themselves or through playThrough.
class BunkerPreqTest : public BunkerPreqVisitTest {
protected:
    void SetUp() override {
        open(game::LocName::Preq_Bunker);
        startPlay();
    }
    game::MouseBunkerPreq& mouse() { return item<game::MouseBunkerPreq>("Mouse"); }
    game::VertexGame& board() { return item<game::VertexGame>("ChipsGame"); }
    // Position relative to the parent, the same space as originLocPos, so the two can be compared.
    glm::vec2 local(const std::string& name) { return glm::vec2(object(name).transform().localPosition()); }
};

TEST_F(BunkerPreqTest, TheBalloonGoesOnThePumpOnlyOnceTheLockerIsOpen) {
    auto& balloon = item<game::ItemDefDrag_2>("BalloonFlat");
    use("BalloonFlat", "Locker");
    h.runFor(0.5f);
    EXPECT_FALSE(balloon.isPlaced()) << "the pump's handle is shut away";
    // A refused drop must also bring the balloon back to where it was picked up from, or it could
    // not be dragged again from its place.
    EXPECT_LT(glm::distance(glm::vec2(balloon.transform().position()), glm::vec2(balloon.originPos())),
              1e-3f);
    play.tap("Locker");
    use("BalloonFlat", "PumpNozzle");
    EXPECT_TRUE(balloon.isPlaced());
    EXPECT_FALSE(shown("Balloon"));
    play.tap("Pump");
    h.runFor(0.5f);
    EXPECT_FALSE(shown("Balloon")) << "three strokes first";
    // Not there after the first 0.5 s, the inflated balloon has to appear within another 1.5 s.
    waitUntilShown("Balloon", 1.5f);
    EXPECT_FALSE(shown("BalloonFlat"));
    EXPECT_TRUE(touchable("Balloon"));
    EXPECT_EQ(timesPlayed("preqBunkerPump"), 1);
}

TEST_F(BunkerPreqTest, TheFirstTouchOnlyCatchesTheMouseAndAMissedDropBringsItBackToWhereItWasCaught) {
    EXPECT_TRUE(mouse().isRunning());
    // The mouse needs to be away from its start before it is caught. Otherwise a return to the
    // start and a return to the place of the catch would look the same in the checks below.
    h.runFor(1.0f); // off its start
    const glm::vec2 start = glm::vec2(mouse().originLocPos());
    // Caught by a drag towards the snake: it only stops.
    play.dragTo("Mouse", at("Snake"));
    EXPECT_FALSE(mouse().isRunning());
    EXPECT_FALSE(mouse().isPlaced());
    const glm::vec2 caught = local("Mouse");
    EXPECT_GT(glm::distance(caught, start), 0.5f) << "it stopped where it was";
    EXPECT_EQ(clipOf("Mouse"), game::MouseBunkerPreq::SCARED);
    EXPECT_EQ(clipOf("Snake"), "idle") << "it was never picked up";
    h.runFor(1.0f);
    EXPECT_LT(glm::distance(local("Mouse"), caught), 1e-3f) << "it runs no more";
    // Carried, the snake cheers up; dropped away, it flies back to where it was caught.
    play.pointer().press(at("Mouse"));
    // One step with the mouse held lets the snake react to the carrying before the drop.
    h.step();
    EXPECT_EQ(clipOf("Snake"), "happy");
    // Lets go 1.5 units above the mouse's place, away from the snake, so the drop counts as a
    // miss.
    play.pointer().release(at("Mouse") + glm::vec2(0.0f, 1.5f));
    h.runFor(0.6f);
    EXPECT_LT(glm::distance(local("Mouse"), caught), 1e-3f);
    EXPECT_EQ(clipOf("Snake"), "idle");
    use("Mouse", "Snake");
    EXPECT_FALSE(shown("Mouse")) << "in the snake's hug";
    EXPECT_EQ(clipOf("Snake"), "loved");
}

TEST_F(BunkerPreqTest, TheHeartsAreTakenOnlyWhileTheHugShowsThem) {
    play.tap("Mouse");
    use("Mouse", "Snake");
    EXPECT_TRUE(shown("Hearts"));
    EXPECT_FALSE(touchable("Hearts")) << "before the hug's start";
    // The hearts can be taken during part of each hug only. The three waits follow one window
    // opening, closing and opening again in the next hug, so a player who misses the first can
    // still take them.
    ASSERT_TRUE(play.runUntil([&] { return touchable("Hearts"); }, 1.0f));
    ASSERT_TRUE(play.runUntil([&] { return !touchable("Hearts"); }, 2.0f)) << "after its end";
    EXPECT_EQ(clipOf("Snake"), "loved");
    EXPECT_GE(timesPlayed("preqBunkerHugs"), 1);
    ASSERT_TRUE(play.runUntil([&] { return touchable("Hearts"); }, 1.0f)) << "the next hug";
    play.tap("Hearts");
    EXPECT_EQ(clipOf("Snake"), "loved_idle");
}

TEST_F(BunkerPreqTest, TheFanIsPluggedInOnceAndTheClockWaitsForItsBreeze) {
    EXPECT_FALSE(touchable("Clock"));
    use("Fan", "FanSpot");
    EXPECT_EQ(clipOf("FanAnim"), game::ClockBunkerControl::IDLE_PLUG_OUT);
    play.tap("FanAnim");
    play.tap("FanAnim"); // while it plugs in
    EXPECT_FALSE(touchable("Clock"));
    // The clock becomes touchable only some time after the plug goes in, once the breeze has
    // cleared the web.
    ASSERT_TRUE(play.runUntil([&] { return touchable("Clock"); }, 4.0f));
    EXPECT_EQ(clipOf("FanAnim"), game::ClockBunkerControl::IDLE);
    EXPECT_FALSE(shown("Web"));
    // A count of one shows that the second tap, made while the fan was being plugged in, did not
    // start it again.
    EXPECT_EQ(timesPlayed("preqBunkerPlugIn"), 1);
    EXPECT_EQ(timesPlayed("preqBunkerFan"), 1);
}

TEST_F(BunkerPreqTest, TheBoardSelectsSwitchesAndMovesOnlyAlongALine) {
    openTheBoard();
    auto& game = board();
    const Board start = startBoard();
    // A chip on 1 and an empty 0 and 3 (the layout's start).
    ASSERT_NE(start[1], N);
    ASSERT_EQ(start[0], N);
    ASSERT_EQ(start[3], N);
    play.tap(slot(0));
    EXPECT_EQ(game.selectedSlot(), nullptr) << "an empty place selects nothing";
    EXPECT_EQ(timesPlayed("preqBunkerChipClick"), 0) << "and plays nothing";
    play.tap(slot(1));
    EXPECT_TRUE(item<game::VertexSlot>(slot(1)).isSelected());
    // The selected place is drawn larger than its original scale.
    EXPECT_GT(object(slot(1)).transform().localScale().x, item<game::VertexSlot>(slot(1)).originScale().x);
    play.tap(slot(3));
    EXPECT_TRUE(item<game::VertexSlot>(slot(1)).isSelected()) << "no line from 1 to 3: the selection stays";
    // Still one sound, from selecting place 1; the refused click on 3 added none.
    EXPECT_EQ(timesPlayed("preqBunkerChipClick"), 1);
    // Places 1 and 2 are joined and both hold chips, so the click can only change the selection,
    // never move a chip onto an occupied place.
    play.tap(slot(2));
    EXPECT_FALSE(item<game::VertexSlot>(slot(1)).isSelected());
    EXPECT_TRUE(item<game::VertexSlot>(slot(2)).isSelected()) << "another chip is selected instead";
    EXPECT_EQ(game.chipsByPlace(), start) << "nothing moved";
    play.tap(slot(2));
    EXPECT_EQ(game.selectedSlot(), nullptr);
    // Back and forth along a line, as often as the player likes.
    for (int i = 0; i < 2; ++i) {
        moveChip(1, 0);
        EXPECT_EQ(game.chipsByPlace()[0], start[1]);
        moveChip(0, 1);
        EXPECT_EQ(game.chipsByPlace(), start);
    }
    // A zero local position means that the chip has settled exactly on the slot it is attached to.
    EXPECT_EQ(item<game::VertexSlot>(slot(1)).attachedChip()->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(game.isSolved());
    // The dark background closes the board unsolved.
    play.tap("ChipsGameBg");
    EXPECT_FALSE(shown("ChipsGame"));
    scopeScreenTo({});
    play.tap("Terminal");
    EXPECT_TRUE(shown("ChipsGame")) << "and it opens again";
}

TEST_F(BunkerPreqTest, ASkipWithAChipSelectedPutsEveryChipHomeAndTheBoardIsWonOnce) {
    openTheBoard();
    auto& game = board();
    int finished = 0;
    game.onGameFinished.addListener([&finished] { ++finished; });
    play.tap(slot(1));
    moveChip(1, 0); // still settling when the skip comes
    // The skip now meets two unfinished things at once: a chip still on its way to 0 and a
    // selection on 7. It has to clear the selection and send the moving chip home as well.
    play.tap(slot(7));
    ASSERT_NE(game.selectedSlot(), nullptr);
    // Two skips are given so that one is left afterwards. The button then goes dead because the
    // board is won and not because the skips have run out.
    game::ResourceManager::shared().setSkipsCount(2);
    play.tapNow("MiniGameSkipButton");
    EXPECT_EQ(game.selectedSlot(), nullptr);
    EXPECT_TRUE(game.isSolved());
    EXPECT_TRUE(VertexBoard::allHome(game.chipsByPlace()));
    EXPECT_EQ(game::ResourceManager::shared().SkipsCount(), 1);
    EXPECT_FALSE(touchable("MiniGameSkipButton")) << "a won board takes no second skip";
    // Waits for the finish announcement and for the last chip's move, after which no slot may take
    // clicks.
    h.runFor(game::VertexGame::FINISH_WAIT + game::VertexSlot::PIN_TIME);
    EXPECT_EQ(finished, 1);
    for (int p = 0; p < layout().numbered("Slot"); ++p) {
        EXPECT_FALSE(touchable(slot(p))) << slot(p) << " after its chip's move";
    }
    for (int c = 0; c < layout().numbered("Chip"); ++c) {
        const auto& chip = item<game::VertexChip>("Chip" + std::to_string(c));
        // Besides the board's own record, the chip's parent in the scene has to be its home slot,
        // so what is drawn agrees with the rules.
        EXPECT_EQ(chip.transform().parent()->gameObject().name(), slot(chip.originIndex));
        EXPECT_GT(chip.blink(), 0.0f) << "lighting up";
    }
    EXPECT_FALSE(touchable("ChipsGameBg"));
    EXPECT_TRUE(touchable("ChipsGameBgSolved"));
    // Extra time in which a late end of the interrupted move could announce the win again.
    h.runFor(2.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(timesPlayed("preqBunkerChipsFire"), 1);
    closeTheSolvedBoard();
    EXPECT_TRUE(touchable("Flashlight"));
    EXPECT_FALSE(touchable("Terminal")) << "the board is done with";
}

TEST_F(BunkerPreqTest, TheBoardWonByHandLeadsOnOnce) {
    openTheBoard();
    auto& game = board();
    int finished = 0;
    game.onGameFinished.addListener([&finished] { ++finished; });
    const Moves moves = solve(startBoard());
    // The moves' last element is read below, which is not allowed on an empty vector.
    ASSERT_FALSE(moves.empty());
    // Stops one move short: with four moves it plays the first three, and the board must not count
    // as solved after any of them. The last move is made with separate taps so the state can be
    // read right after the winning click.
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
        moveChip(moves[i].first, moves[i].second);
        EXPECT_FALSE(game.isSolved());
    }
    play.tap(slot(moves.back().first));
    play.tapNow(slot(moves.back().second));
    EXPECT_TRUE(game.isSolved());
    EXPECT_EQ(timesPlayed("preqBunkerChipsFire"), 1);
    // The board is solved at once, but its listeners hear of it only after FINISH_WAIT.
    h.runFor(game::VertexGame::FINISH_WAIT + 0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(touchable(slot(moves.back().second))) << "no place takes clicks after the win";
    closeTheSolvedBoard();
    EXPECT_EQ(finished, 1);
}

TEST_F(BunkerPreqTest, TheCassetteWaitsForTheQuakeAndTheVisitForItsLine) {
    EXPECT_FALSE(touchable("Cassette"));
    findInTurn(everything());
    // The clue comes after the last find has been shown, so the limit is that showing time plus a
    // second.
    ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
    scopeScreenToTheGoal();
    h.runFor(0.5f);
    EXPECT_FALSE(touchable("Cassette")) << "while the ground shakes";
    ASSERT_TRUE(play.runUntil([&] { return touchable("Cassette"); }, 1.0f));
    h.runFor(0.6f);
    // By now the broken shelf has come to rest at the height the layout sets for it.
    EXPECT_NEAR(local("BrokenShelf").y, layout().tunable("shelfDownPos"), 1e-3f);
    use("Cassette", "Recorder");
    ASSERT_TRUE(play.runUntil([&] { return item<game::NarrativeCloud>("CassetteCloud").isOpened(); }, 2.0f));
    // Three seconds with the cloud left open must neither end the visit nor start the speech; both
    // wait for the player to close the line.
    h.runFor(3.0f);
    EXPECT_TRUE(locationRuns()) << "the line is still open";
    EXPECT_FALSE(speech->isOpened());
    ASSERT_TRUE(play.closeCloud("CassetteCloud"));
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f));
    ASSERT_TRUE(play.closeSpeech());
    endsOnTheMap();
}

} // namespace
