#pragma once

#include "locations/part2/power_plant/Puzzle_15_Logic.h"
#include "support/LocationFixture.h"

#include <algorithm>
#include <array>
#include <map>
#include <queue>
#include <string>
#include <vector>

namespace test {

// The power plant's walkthrough: the dark entry, its finds and Simon's code, played by gestures.
class PowerPlantSteps : public virtual LocationFixture {
protected:
    static bool slide(game::Puzzle_15_Logic& logic, game::SwipeDirection d) {
        switch (d) {
        case game::SwipeDirection::up:
            return logic.moveToUp();
        case game::SwipeDirection::down:
            return logic.moveToDown();
        case game::SwipeDirection::left:
            return logic.moveToLeft();
        case game::SwipeDirection::right:
            return logic.moveToRight();
        }
        return false;
    }

    // The fewest swipes that solve the board, found breadth first.
    static std::vector<game::SwipeDirection> solution(const game::Puzzle_15_Logic::Board& start) {
        const std::array<game::SwipeDirection, 4> all{game::SwipeDirection::up, game::SwipeDirection::down,
                                                      game::SwipeDirection::left,
                                                      game::SwipeDirection::right};
        std::map<game::Puzzle_15_Logic::Board, std::pair<game::Puzzle_15_Logic::Board, game::SwipeDirection>>
            cameFrom;
        std::queue<game::Puzzle_15_Logic::Board> open;
        open.push(start);
        cameFrom[start] = {start, game::SwipeDirection::up};
        while (!open.empty()) {
            const game::Puzzle_15_Logic::Board board = open.front();
            open.pop();
            if (game::Puzzle_15_Logic(board).isSolved()) {
                std::vector<game::SwipeDirection> path;
                for (game::Puzzle_15_Logic::Board b = board; b != start; b = cameFrom[b].first) {
                    path.insert(path.begin(), cameFrom[b].second);
                }
                return path;
            }
            for (game::SwipeDirection d : all) {
                game::Puzzle_15_Logic next(board);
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
    static game::Puzzle_15_Logic::Board boardSeen(const ContentDriver& driver) {
        std::vector<glm::vec2> at;
        for (int i = 0; i + 1 < game::Puzzle_15_Logic::B_SIZE; ++i) {
            at.push_back(driver.at("Tile" + std::to_string(i)));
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
        game::Puzzle_15_Logic::Board board{};
        for (auto& row : board) {
            row.fill(game::Puzzle_15_Logic::EMPTY);
        }
        for (std::size_t i = 0; i < at.size(); ++i) {
            board[rank(at[i].y, false)][rank(at[i].x, true)] = static_cast<int>(i) + 1;
        }
        return board;
    }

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
        for (game::SwipeDirection d : solution(boardSeen(play))) {
            play.swipe("Puzzle", d);
        }
    }
    FindSteps powerPlantFinds(bool bySkips) {
        return {
            {"Wrench",
             [&] {
                 play.tap("BoxClicker"); // it drops from the shelf
                 h.runFor(1.0f);
                 play.tap("BoxClicker"); // and opens
                 h.runFor(1.0f);
                 for (game::SwipeDirection d :
                      {game::SwipeDirection::left, game::SwipeDirection::right, game::SwipeDirection::left}) {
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
                 play.swipe("FlapClose", game::SwipeDirection::up);
                 use("Pliers", "NeonSpot");
                 h.runFor(2.2f); // it glows up
                 play.tap("Neon");
             }},
            {"SensorCollect",
             [&] {
                 for (game::SwipeDirection d :
                      {game::SwipeDirection::up, game::SwipeDirection::down, game::SwipeDirection::up}) {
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
        dial("CodeBtn", code);
    }
    void takeSimonsCode() {
        typeTheCode();
        EXPECT_EQ(talkToTheEnd("SimonCloud").other, 2);
    }
};

} // namespace test
