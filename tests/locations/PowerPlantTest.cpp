#include "core/progress/DataManager.h"
#include "core/progress/ResourceManager.h"
#include "core/run/Findable.h"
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
#include "support/FindInTurn.h"
#include "support/SpeechDriver.h"
#include "support/StoryLocationFixture.h"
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

// The power plant opened from the part-2 map, the story done up to it: in the dark first.
class PowerPlantTest : public test::StoryLocationFixture<game::LocPowerPlant> {
protected:
    void openPlant() { open(LocName::PowerPlant, game::powerPlantLayoutPath()); }
    int found() const { return StoryLocationFixture::found(LocName::PowerPlant); }
    test::ScreenCheckOptions screen() const {
        test::ScreenCheckOptions s;
        s.seenAs = test::seenAsIn(game::powerPlantLayoutPath());
        return s;
    }
    bool touchable(const std::string& name) {
        auto* c = item<game::ItemInter>(name).attachedCollider();
        return c && c->enabled() && c->gameObject().activeInHierarchy();
    }
    ItemPuzzle_15& tiles() { return item<ItemPuzzle_15>("Puzzle"); }
    game::ItemLast_PowerPlant& computer() { return item<game::ItemLast_PowerPlant>("Computer"); }

    // The dark entry: the camera close on the broken cable until the tape mends it, then the
    // lamps catch with a flicker and the hall shows.
    void mendTheCable() {
        EXPECT_FALSE(shown("Content"));
        EXPECT_NEAR(gm->mainCamera->orthographicSize(), 2.6f, 0.01f);
        use("Tape", "TapeTarget");
        EXPECT_TRUE(shown("Content"));
        lightFlickers(3);
    }
    // The light seen at least lit times before it stays.
    void lightFlickers(int lit) {
        auto& light = item<plat::SpriteRenderer>("LightFX");
        std::vector<float> alphas;
        ASSERT_TRUE(play.runUntil(
            [&] {
                const float a = light.finalColor().a;
                if (alphas.empty() || alphas.back() != a) {
                    alphas.push_back(a);
                }
                return !shown("FirstEnter");
            },
            3.0f));
        // Lit, dark, lit, dark, lit before it stays.
        EXPECT_GE(std::count_if(alphas.begin(), alphas.end(), [](float a) { return a > 0.1f; }), lit)
            << alphas.size();
        h.runFor(1.2f); // the camera back
    }

    void findWrench() {
        play.tap("BoxClicker"); // it drops from the shelf
        h.runFor(1.0f);
        play.tap("BoxClicker"); // and opens
        h.runFor(1.0f);
        for (SwipeDirection d : {SwipeDirection::left, SwipeDirection::right, SwipeDirection::left}) {
            play.swipe("Box", d);
            h.runFor(0.7f);
        }
        play.tap("Wrench");
    }
    void findPlug() {
        play.tap("Valve");
        use("Gloves", "HatchSpot");
        play.tap("Plug");
    }
    void findNeon() {
        play.swipe("FlapClose", SwipeDirection::up);
        use("Pliers", "NeonSpot");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Neon"); }, 3.0f)); // it glows up first
        play.tap("Neon");
    }
    void findSensor() {
        for (SwipeDirection d : {SwipeDirection::up, SwipeDirection::down, SwipeDirection::up}) {
            play.swipe("SensorSwitch", d);
            h.runFor(1.0f);
        }
        play.tap("SensorCollect");
    }
    void openRadar() {
        use("RadarKey", "RadarKeySpot");
        h.runFor(1.0f); // the screen warms up
        play.tap("ScreenClicker");
        ASSERT_TRUE(play.runUntil([&] { return tiles().isOpened(); }, 2.0f));
    }
    void solveTiles() {
        for (SwipeDirection d : solution(tiles().logic()->board())) {
            play.swipe("Puzzle", d);
            ASSERT_TRUE(play.runUntil([&] { return !tiles().isMoving(); }, 1.0f));
        }
    }
    void findMap(bool bySkip) {
        openRadar();
        if (bySkip) {
            play.tap("MiniGameSkipButton");
        } else {
            solveTiles();
        }
        ASSERT_TRUE(tiles().isGameFinished());
        ASSERT_TRUE(play.runUntil([&] { return !tiles().isOpened(); }, 2.0f)); // the map shows
        h.runFor(1.0f);                                                        // the radar back
        play.tap("MapCollect");
    }
    void findMeter(bool bySkip) {
        use("Screwdriver", "PanelSpot");
        h.runFor(0.3f);
        play.tap("PanelOpener");
        h.runFor(1.5f); // the camera comes close
        if (bySkip) {
            play.tap("MiniGameSkipButton");
        } else {
            play.tap("Switch0");
            play.tap("Switch3");
        }
        EXPECT_EQ(item<game::MeterControl>("MeterPanel").curSwitchState(), 9);
        play.tap("Meter");
        h.runFor(1.5f); // the panel closes and the camera goes back
    }

    void findEverything(bool stored, bool bySkips) {
        const test::FindSteps steps{
            {"Wrench", [&] { findWrench(); }},
            {"Plug", [&] { findPlug(); }},
            {"Neon", [&] { findNeon(); }},
            {"SensorCollect", [&] { findSensor(); }},
            {"MapCollect", [&] { findMap(bySkips); }},
            {"Meter", [&] { findMeter(bySkips); }},
        };
        EXPECT_SCREEN_OK(h, screen());
        test::findInTurn(
            h, steps, [&] { return stored ? found() : foundNow(); }, screen());
    }
    // On a replay nothing is stored: the finds are read from the findables.
    int foundNow() const {
        int mask = 0;
        for (const auto& f : loc->findables) {
            mask |= f && f->isFound() ? 1 << f->index() : 0;
        }
        return mask;
    }

    // Simon's code, from the note on the wall, typed on the zoomed screen.
    void typeTheCode() {
        ASSERT_TRUE(play.runUntil([&] { return shown("CompOpener"); }, kLastItemShow + 2.0f));
        play.tap("CompOpener");
        h.runFor(1.2f);
        const auto& code = computer().PASSWORD;
        for (std::size_t i = 0; i < code.size(); ++i) {
            const std::string name = "CodeBtn" + std::to_string(i);
            for (int n = 0; n < 10 && item<game::ItemSafeNumBtn>(name).CurrentNumber() != code[i]; ++n) {
                play.tap(name);
            }
        }
        EXPECT_TRUE(computer().isCodeAccepted());
    }
    // Plays the talk to the map; the number of Simon's lines.
    int talkToTheEnd() {
        int simonsLines = 0;
        auto& simon = item<game::NarrativeCloud>("SimonCloud");
        test::SpeechDriver talk(h);
        EXPECT_TRUE(play.runUntil(
            [&] {
                if (!loc) {
                    return true;
                }
                if (speech->isOpened()) {
                    EXPECT_TRUE(play.closeSpeech());
                } else if (simon.isOpened()) {
                    ++simonsLines;
                    EXPECT_TRUE(talk.closeCloud(simon));
                }
                return false;
            },
            25.0f));
        EXPECT_TRUE(play.runUntil([&] { return maps->gameObject().activeSelf(); }, 5.0f));
        EXPECT_TRUE(game::DataManager::IsLocationCompleted(LocName::PowerPlant));
        return simonsLines;
    }
};

TEST_F(PowerPlantTest, WalkthroughMendsTheLightSolvesTheTilesAndThePanelAndTakesSimonsCode) {
    openPlant();
    mendTheCable();
    findEverything(true, false);
    typeTheCode();
    talkToTheEnd();
}

// A replay is dark again; this time the light, the tiles and the panel are skipped.
TEST_F(PowerPlantTest, AReplayIsDarkAgainAndEveryPuzzleCanBeSkipped) {
    game::ResourceManager::shared().setSkipsCount(3);
    game::ResourceManager::shared().SaveSkips();
    game::DataManager::SaveLocationCompleted(LocName::PowerPlant, true);
    openPlant();
    EXPECT_FALSE(shown("Content"));
    play.tap("MiniGameSkipButton");
    EXPECT_TRUE(shown("Content"));
    EXPECT_FALSE(shown("Tape"));
    lightFlickers(1); // the tap's pause has seen the first of it
    findEverything(false, true);
    typeTheCode();
    talkToTheEnd();
}

// Once the code is taken the lock is over: the buttons take no more touches, the screen does not
// open again and the talk comes once.
TEST_F(PowerPlantTest, TheCodeIsTakenOnceAndASecondEntryIsIgnored) {
    openPlant();
    mendTheCable();
    findEverything(true, false);
    typeTheCode();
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
    EXPECT_EQ(talkToTheEnd(), 2); // his two lines, once
}

// A skip or a restart while a tile slides stops the slide where it is owed: the board and the
// tiles agree, the finish comes once, and a closed and reopened radar takes swipes again.
TEST_F(PowerPlantTest, SkipOrRestartDuringASlideEndsTheSlideAndReopeningTakesSwipes) {
    game::ResourceManager::shared().setSkipsCount(1);
    game::ResourceManager::shared().SaveSkips();
    openPlant();
    mendTheCable();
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
