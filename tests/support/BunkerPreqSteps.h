#pragma once

#include "locations/prequel/bunker/ClockBunkerControl.h"
#include "locations/prequel/bunker/VertexBoard.h"
#include "locations/prequel/bunker/VertexGame.h"
#include "locations/prequel/bunker/VertexSlot.h"
#include "support/LocationFixture.h"
#include "ui/narrative/NarrativeCloud.h"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace test {

// The prequel bunker's walkthrough: its finds, the board of chips and the quake's cassette, played
// by gestures.
class BunkerPreqSteps : public virtual LocationFixture {
protected:
    using Board = std::vector<int>; // per place, the home of the chip on it
    using Moves = std::vector<std::pair<int, int>>;

    static std::string slot(int place) { return "Slot" + std::to_string(place); }
    // The board the layout starts with.
    Board startBoard() const {
        const std::vector<int> homes = layout().tunableInts("chipHomes");
        const std::vector<int> starts = layout().tunableInts("chipStarts");
        Board b(static_cast<std::size_t>(layout().numbered("Slot")), game::VertexBoard::NONE);
        for (std::size_t i = 0; i < homes.size(); ++i) {
            b[static_cast<std::size_t>(starts[i])] = homes[i];
        }
        return b;
    }
    // The fewest moves that bring every chip home, by the board's own rules; none when there is no way.
    static Moves solve(const Board& start) {
        const game::VertexBoard rules(game::VertexGame::DEFAULT_ADJACENCY);
        std::map<Board, std::pair<Board, std::pair<int, int>>> from{{start, {start, {-1, -1}}}};
        std::deque<Board> open{start};
        while (!open.empty()) {
            const Board b = open.front();
            open.pop_front();
            if (game::VertexBoard::allHome(b)) {
                Moves moves;
                for (Board at = b; at != start; at = from.at(at).first) {
                    moves.insert(moves.begin(), from.at(at).second);
                }
                return moves;
            }
            for (int a = 0; a < rules.places(); ++a) {
                for (int to = 0; to < rules.places(); ++to) {
                    if (rules.click(b, a, to) != game::VertexBoard::Click::moved ||
                        b[a] == game::VertexBoard::NONE) {
                        continue;
                    }
                    Board next = b;
                    next[static_cast<std::size_t>(to)] = b[static_cast<std::size_t>(a)];
                    next[static_cast<std::size_t>(a)] = game::VertexBoard::NONE;
                    if (from.emplace(next, std::make_pair(b, std::make_pair(a, to))).second) {
                        open.push_back(next);
                    }
                }
            }
        }
        return {};
    }
    // A chip moved as the player moves it: a tap on it, a tap on the empty place.
    void moveChip(int from, int to) {
        play.tap(slot(from));
        play.tap(slot(to));
        h.runFor(game::VertexSlot::PIN_TIME + 0.05f);
    }
    void openTheBoard() {
        play.tap("Terminal");
        scopeScreenTo({"ChipsGame"});
    }
    // Solved: the board lights up, and a touch closes it.
    void closeTheSolvedBoard() {
        waitUntilShown("ChipsGameBgSolved", game::VertexGame::FINISH_WAIT + 0.5f);
        play.tap("ChipsGameBgSolved");
        EXPECT_FALSE(shown("ChipsGame"));
        scopeScreenTo({});
    }

    void findCompass() {
        play.tap("Locker");
        play.tap("Compass");
    }
    void findBalloon() {
        use("BalloonFlat", "PumpNozzle");
        play.tap("Pump");
        waitUntilShown("Balloon", 2.0f);
        play.tap("Balloon");
    }
    void findClock() {
        use("Fan", "FanSpot");
        play.tap("FanAnim");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Clock"); }, 4.0f))
            << "the fan never blew the clock clean";
        play.tap("Clock");
    }
    void findHearts() {
        play.tap("Mouse"); // caught
        use("Mouse", "Snake");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Hearts"); }, 3.0f)) << "the hug shows no hearts";
        play.tap("Hearts");
    }
    void findFlashlight() {
        openTheBoard();
        const Moves moves = solve(startBoard());
        ASSERT_FALSE(moves.empty()) << "the board cannot be solved";
        for (auto [from, to] : moves) {
            moveChip(from, to);
        }
        closeTheSolvedBoard();
        play.tap("Flashlight");
    }
    FindSteps bunkerPreqFinds() {
        return {
            {"Compass", [&] { findCompass(); }},       {"Balloon", [&] { findBalloon(); }},
            {"Clock", [&] { findClock(); }},           {"Hearts", [&] { findHearts(); }},
            {"Flashlight", [&] { findFlashlight(); }}, {"Helmet", [&] { play.tap("Helmet"); }},
        };
    }
    // The quake drops the shelf off the cassette; in the recorder it speaks, and the visit ends
    // once its line is closed.
    void playTheCassette() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        ASSERT_TRUE(play.runUntil([&] { return touchable("Cassette"); }, 2.0f)) << "the quake never ends";
        h.runFor(0.6f); // the shelf down off it
        use("Cassette", "Recorder");
        ASSERT_TRUE(
            play.runUntil([&] { return item<game::NarrativeCloud>("CassetteCloud").isOpened(); }, 2.0f));
        ASSERT_TRUE(play.closeCloud("CassetteCloud"));
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f)); // the closing line
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test
