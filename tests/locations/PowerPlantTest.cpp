#include "core/progress/ResourceManager.h"
#include "interaction/goals/ItemSafeNumBtn.h"
#include "locations/part2/power_plant/ItemLast_PowerPlant.h"
#include "locations/part2/power_plant/ItemPuzzle_15.h"
#include "locations/part2/power_plant/LocPowerPlant.h"
#include "locations/part2/power_plant/MeterControl.h"
#include "locations/part2/power_plant/PowerPlantScene.h"
#include "locations/part2/power_plant/Puzzle_15_Logic.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/LocationFixture.h"
#include "ui/narrative/NarrativeCloud.h"

#include <algorithm>
#include <map>
#include <queue>
#include <vector>

namespace {

using game::ItemPuzzle_15;
using game::LocName;
using game::Puzzle_15_Logic;
using game::SwipeDirection;

bool slide(Puzzle_15_Logic& logic, SwipeDirection d) {
    switch (d) {
    case SwipeDirection::up:
        return logic.moveToUp();
    case SwipeDirection::down:
        return logic.moveToDown();
    case SwipeDirection::left:
        return logic.moveToLeft();
    case SwipeDirection::right:
        return logic.moveToRight();
    }
    return false;
}

// The fewest swipes that solve the board, found breadth first.
std::vector<SwipeDirection> solution(const Puzzle_15_Logic::Board& start) {
    const std::array<SwipeDirection, 4> all{SwipeDirection::up, SwipeDirection::down, SwipeDirection::left,
                                            SwipeDirection::right};
    std::map<Puzzle_15_Logic::Board, std::pair<Puzzle_15_Logic::Board, SwipeDirection>> cameFrom;
    std::queue<Puzzle_15_Logic::Board> open;
    open.push(start);
    cameFrom[start] = {start, SwipeDirection::up};
    while (!open.empty()) {
        const Puzzle_15_Logic::Board board = open.front();
        open.pop();
        if (Puzzle_15_Logic(board).isSolved()) {
            std::vector<SwipeDirection> path;
            for (Puzzle_15_Logic::Board b = board; b != start; b = cameFrom[b].first) {
                path.insert(path.begin(), cameFrom[b].second);
            }
            return path;
        }
        for (SwipeDirection d : all) {
            Puzzle_15_Logic next(board);
            if (slide(next, d) && !cameFrom.count(next.board())) {
                cameFrom[next.board()] = {board, d};
                open.push(next.board());
            }
        }
    }
    return {};
}

// The board as the player sees it: each tile's cell read from where it is drawn, rows from the
// top and columns from the left; the cell no tile covers is the blank.
Puzzle_15_Logic::Board boardSeen(const test::ContentDriver& play) {
    std::vector<glm::vec2> at;
    for (int i = 0; i + 1 < Puzzle_15_Logic::B_SIZE; ++i) {
        at.push_back(play.at("Tile" + std::to_string(i)));
    }
    const auto rank = [&](float v, bool byX) {
        std::vector<float> values;
        for (const glm::vec2& p : at) {
            const float w = byX ? p.x : -p.y;
            if (std::none_of(values.begin(), values.end(),
                             [&](float u) { return std::abs(u - w) < 1e-2f; })) {
                values.push_back(w);
            }
        }
        std::sort(values.begin(), values.end());
        const float w = byX ? v : -v;
        return static_cast<int>(
            std::find_if(values.begin(), values.end(), [&](float u) { return std::abs(u - w) < 1e-2f; }) -
            values.begin());
    };
    Puzzle_15_Logic::Board board{};
    for (auto& row : board) {
        row.fill(Puzzle_15_Logic::EMPTY);
    }
    for (std::size_t i = 0; i < at.size(); ++i) {
        board[rank(at[i].y, false)][rank(at[i].x, true)] = static_cast<int>(i) + 1;
    }
    return board;
}

// The power plant as the player reaches it: opened from the part-2 map, in the dark.
class PowerPlantVisitTest : public test::LocationFixture {
protected:
    // The light seen at least `lit` times before it stays.
    void lightFlickers(int lit) {
        std::vector<float> alphas;
        ASSERT_TRUE(play.runUntil(
            [&] {
                const float a = item<plat::SpriteRenderer>("LightFX").finalColor().a;
                if (alphas.empty() || alphas.back() != a) {
                    alphas.push_back(a);
                }
                return !play.shown("FirstEnter");
            },
            3.0f));
        EXPECT_GE(std::count_if(alphas.begin(), alphas.end(), [](float a) { return a > 0.1f; }), lit)
            << alphas.size();
        h.runFor(1.2f); // the camera back
    }
    // The dark entry: the camera close on the broken cable until the tape mends it (or the strip
    // skips it), then the lamps catch with a flicker and the hall shows.
    void mendTheCable(bool bySkip) {
        EXPECT_FALSE(shown("Content"));
        EXPECT_NEAR(gm->mainCamera->orthographicSize(), 2.6f, 0.01f);
        if (bySkip) {
            play.tap("MiniGameSkipButton");
            EXPECT_FALSE(play.shown("Tape"));
        } else {
            use("Tape", "TapeTarget");
        }
        EXPECT_TRUE(shown("Content"));
        lightFlickers(bySkip ? 1 : 3); // a tap's pause has seen the first of it
    }
    void openRadar() {
        use("RadarKey", "RadarKeySpot");
        h.runFor(1.0f); // the screen warms up
        play.tap("ScreenClicker");
        h.runFor(0.8f);
        scopeScreenTo({"Radar"});
    }
    void solveTiles() {
        for (SwipeDirection d : solution(boardSeen(play))) {
            play.swipe("Puzzle", d);
        }
    }
    test::FindSteps everything(bool bySkips) {
        return {
            {"Wrench",
             [&] {
                 play.tap("BoxClicker"); // it drops from the shelf
                 h.runFor(1.0f);
                 play.tap("BoxClicker"); // and opens
                 h.runFor(1.0f);
                 for (SwipeDirection d :
                      {SwipeDirection::left, SwipeDirection::right, SwipeDirection::left}) {
                     play.swipe("Box", d);
                     h.runFor(0.7f);
                 }
                 play.tap("Wrench");
             }},
            {"Plug",
             [&] {
                 play.tap("Valve");
                 use("Gloves", "HatchSpot");
                 play.tap("Plug");
             }},
            {"Neon",
             [&] {
                 play.swipe("FlapClose", SwipeDirection::up);
                 use("Pliers", "NeonSpot");
                 h.runFor(2.2f); // it glows up
                 play.tap("Neon");
             }},
            {"SensorCollect",
             [&] {
                 for (SwipeDirection d : {SwipeDirection::up, SwipeDirection::down, SwipeDirection::up}) {
                     play.swipe("SensorSwitch", d);
                     h.runFor(1.0f);
                 }
                 play.tap("SensorCollect");
             }},
            {"MapCollect",
             [&, bySkips] {
                 openRadar();
                 if (bySkips) {
                     play.tap("MiniGameSkipButton");
                 } else {
                     solveTiles();
                 }
                 h.runFor(3.0f); // the map shows and the radar goes back
                 scopeScreenTo({});
                 play.tap("MapCollect");
             }},
            {"Meter",
             [&, bySkips] {
                 use("Screwdriver", "PanelSpot");
                 h.runFor(0.3f);
                 play.tap("PanelOpener");
                 h.runFor(1.5f); // the camera comes close
                 scopeScreenTo({"MeterPanel"});
                 if (bySkips) {
                     play.tap("MiniGameSkipButton");
                 } else {
                     play.tap("Switch0");
                     play.tap("Switch3");
                 }
                 play.tap("Meter");
                 h.runFor(1.5f); // the panel closes and the camera goes back
                 scopeScreenTo({});
             }},
        };
    }

    // Simon's code, read from his note on the wall, typed on the zoomed screen.
    void typeTheCode() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        waitUntilShown("CompOpener");
        play.tap("CompOpener");
        h.runFor(1.2f);
        scopeScreenTo({"Computer"});
        const std::string code = play.textOf("CodeNoteDigits");
        ASSERT_EQ(code.size(), 4u);
        for (std::size_t i = 0; i < code.size(); ++i) {
            const std::string name = "CodeBtn" + std::to_string(i);
            for (int n = 0; n < 10 && play.shown(name) && play.textOf(name + "Digit") != code.substr(i, 1);
                 ++n) {
                play.tap(name);
            }
        }
    }
    void theGoal() {
        typeTheCode();
        EXPECT_EQ(talkToTheEnd("SimonCloud").other, 2);
    }
    void everyPuzzleSkippable() {
        game::ResourceManager::shared().setSkipsCount(3);
        game::ResourceManager::shared().SaveSkips();
    }
};

TEST_F(PowerPlantVisitTest, WalkthroughMendsTheLightSolvesTheTilesAndThePanelAndTakesSimonsCode) {
    open(LocName::PowerPlant);
    startPlay();
    mendTheCable(false);
    findInTurn(everything(false));
    theGoal();
    endsOnTheMap();
}

// A replay is dark again; this time the light, the tiles and the panel are skipped.
TEST_F(PowerPlantVisitTest, AReplayIsDarkAgainAndEveryPuzzleCanBeSkipped) {
    open(LocName::PowerPlant, test::Visit::replay, [&] { everyPuzzleSkippable(); });
    startPlay();
    mendTheCable(true);
    findInTurn(everything(true));
    theGoal();
    endsOnTheMap();
}

// The plant's edge cases, reaching into the running location.
class PowerPlantTest : public PowerPlantVisitTest {
protected:
    ItemPuzzle_15& tiles() { return item<ItemPuzzle_15>("Puzzle"); }
    game::ItemLast_PowerPlant& computer() { return item<game::ItemLast_PowerPlant>("Computer"); }
};

// Once the code is taken the lock is over: the buttons take no more touches, the screen does not
// open again and the talk comes once.
TEST_F(PowerPlantTest, TheCodeIsTakenOnceAndASecondEntryIsIgnored) {
    open(LocName::PowerPlant);
    startPlay();
    mendTheCable(false);
    findInTurn(everything(false));
    typeTheCode();
    EXPECT_TRUE(computer().isCodeAccepted());
    for (const auto& btn : computer().safeBtns) {
        EXPECT_FALSE(touchable(btn->gameObject().name()));
    }
    EXPECT_FALSE(shown("CompOpener"));
    computer().compOpen(); // a late open from a stale touch
    EXPECT_FALSE(shown("CompCloser"));
    const int before = item<game::ItemSafeNumBtn>("CodeBtn0").CurrentNumber();
    play.pointer().tapObject("CodeBtn0");
    h.runFor(0.5f);
    EXPECT_EQ(item<game::ItemSafeNumBtn>("CodeBtn0").CurrentNumber(), before);
    EXPECT_EQ(talkToTheEnd("SimonCloud").other, 2); // his two lines, once
    endsOnTheMap();
}

// A skip or a restart while a tile slides stops the slide where it is owed: the board and the
// tiles agree, the finish comes once, and a closed and reopened radar takes swipes again.
TEST_F(PowerPlantTest, SkipOrRestartDuringASlideEndsTheSlideAndReopeningTakesSwipes) {
    open(LocName::PowerPlant, test::Visit::first, [&] { everyPuzzleSkippable(); });
    startPlay();
    mendTheCable(false);
    openRadar();
    auto& p = tiles();
    int finishes = 0;
    p.gameFinishedCallback.add([&] { ++finishes; });
    const auto tilesAgree = [&] {
        for (int cell = 0; cell < Puzzle_15_Logic::B_SIZE; ++cell) {
            const int value = p.logic()->at(cell);
            plat::GameObject* tile = p.tileAt(cell);
            if ((value < 0) != (tile == nullptr)) {
                return false;
            }
            if (tile && glm::length(glm::vec2(tile->transform().localPosition() - p.getPos(cell))) > 1e-3f) {
                return false;
            }
        }
        return true;
    };
    const auto slideOnce = [&] {
        for (SwipeDirection d : {SwipeDirection::up, SwipeDirection::down}) {
            const glm::vec2 from = play.pointer().centreOf("Puzzle");
            play.pointer().drag(from, from + glm::vec2(0.0f, d == SwipeDirection::up ? 1.0f : -1.0f),
                                test::ContentDriver::kSwipeFrames);
            if (p.isMoving()) {
                return;
            }
        }
    };

    // Restart in the middle of a slide: back to the shuffle, nothing sliding.
    const auto shuffled = p.logic()->board();
    slideOnce();
    ASSERT_TRUE(p.isMoving());
    play.tap("MiniGameRestartButton");
    EXPECT_FALSE(p.isMoving());
    EXPECT_EQ(p.logic()->board(), shuffled);
    h.runFor(0.5f);
    EXPECT_TRUE(tilesAgree());

    // Closed from outside and opened again: swipes are taken.
    play.click(play.pointer().toScreen({-6.0f, 1.5f})); // the dark beside the radar
    ASSERT_TRUE(play.runUntil([&] { return shown("ScreenClicker"); }, 2.0f));
    play.tap("ScreenClicker");
    ASSERT_TRUE(play.runUntil([&] { return p.isOpened(); }, 2.0f));
    slideOnce();
    EXPECT_TRUE(p.isMoving());
    EXPECT_NE(p.logic()->board(), shuffled);

    // Skip in the middle of the next slide: solved at once, the finish once.
    h.runFor(0.5f);
    slideOnce();
    ASSERT_TRUE(p.isMoving());
    play.tap("MiniGameSkipButton");
    EXPECT_FALSE(p.isMoving());
    EXPECT_TRUE(p.logic()->isSolved());
    h.runFor(0.5f);
    // Every tile on its own cell, none left where the killed slide was taking it.
    for (int cell = 0; cell + 1 < Puzzle_15_Logic::B_SIZE; ++cell) {
        plat::GameObject* tile = p.tileAt(cell);
        ASSERT_NE(tile, nullptr) << cell;
        EXPECT_EQ(tile->name(), "Tile" + std::to_string(cell));
        EXPECT_LT(glm::length(glm::vec2(tile->transform().localPosition() - p.getPos(cell))), 1e-3f) << cell;
    }
    EXPECT_EQ(p.tileAt(Puzzle_15_Logic::B_SIZE - 1), nullptr);
    h.runFor(3.0f);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(shown("MapCollect"));
}

} // namespace
