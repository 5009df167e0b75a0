#pragma once

#include "support/LocationFixture.h"

#include <string>
#include <vector>

namespace test {

// The mental hospital's walkthrough: its finds, the domino game against Velmira and the ending,
// played by gestures.
class MentalHospitalSteps : public virtual LocationFixture {
protected:
    // A tile of the sheriff's hand laid on the next free marker of that end of the chain.
    struct Lay {
        int tile;
        bool right;
    };
    // The hint's line: 6:5, 5:5 and 5:4, each on the right, beat her script.
    static std::vector<Lay> winningLine() { return {{3, true}, {1, true}, {2, true}}; }
    // 3:5, 5:5 and 5:4 on the left leave the sheriff with 6:5 and no end it fits.
    static std::vector<Lay> losingLine() { return {{0, false}, {1, false}, {2, false}}; }

    static std::string sheriffTile(int i) { return "SheriffTile" + std::to_string(i); }

    void findTeddy() {
        for (int cover = 1; cover < layout().numbered("BedCover"); ++cover) {
            play.swipe("Bed", game::SwipeDirection::left);
            h.runFor(0.3f);
        }
        play.tap("Teddy");
    }
    void findNewspaper() {
        play.swipe("Window", game::SwipeDirection::up);
        waitUntilShown("Newspaper", 4.0f);
        play.tap("Newspaper");
    }
    // The newspaper's landing shook the cobweb and freed the chain.
    void findLamp() {
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(play.runUntil([&] { return touchable("LampChain"); }, 2.0f)) << "swipe " << i + 1;
            play.swipe("LampChain", game::SwipeDirection::left);
        }
        play.tap("Lamp");
    }
    // A fly inside the lizard's reach by margin; with a negative margin, none even near it.
    bool flyWithinReach(float margin = 0.1f) {
        const game::LocationLayout::ObjectLayout& area = layout().object("FlyArea");
        for (int i = 0; i < layout().numbered("Fly"); ++i) {
            const std::string fly = "Fly" + std::to_string(i);
            const glm::vec2 p = at(fly);
            if (shown(fly) && glm::all(glm::lessThan(glm::abs(p - area.pos), area.size * 0.5f - margin))) {
                return true;
            }
        }
        return false;
    }
    bool fliesLeft() {
        for (int i = 0; i < layout().numbered("Fly"); ++i) {
            if (shown("Fly" + std::to_string(i))) {
                return true;
            }
        }
        return false;
    }
    // Every fly snapped up as it comes within reach, then one more snap makes the lizard fall.
    void feedTheLizard() {
        while (fliesLeft()) {
            ASSERT_TRUE(play.runUntil([&] { return touchable("Lizard") && flyWithinReach(); }, 12.0f));
            play.tapNow("Lizard");
        }
        ASSERT_TRUE(play.runUntil([&] { return touchable("Lizard"); }, 2.0f));
        play.tap("Lizard");
        ASSERT_TRUE(play.runUntil([&] { return touchable("SleepingPills"); }, 2.0f))
            << "the lizard never falls";
    }
    void findZZ() {
        feedTheLizard();
        use("SleepingPills", "SleeperSpot");
        ASSERT_TRUE(play.runUntil([&] { return touchable("ZZ"); }, 1.0f));
        play.tap("ZZ");
    }
    void findMouse() {
        use("Cheese", "CheeseSpot");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Mouse"); }, 2.0f)) << "the mouse never comes";
        play.tap("Mouse");
    }
    void findStars() {
        use("Syringe", "PinkSpot");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Stars"); }, 1.0f));
        play.tap("Stars");
    }
    // He wears them on every third walk: stopped then, he offers them.
    void findSocks() {
        ASSERT_TRUE(
            play.runUntil([&] { return clipOf("Walker") == "walk_2" && touchable("Walker"); }, 30.0f));
        play.tap("Walker");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Socks"); }, 1.0f));
        play.tap("Socks");
    }
    FindSteps hospitalFinds() {
        return {
            {"Teddy", [&] { findTeddy(); }}, {"Newspaper", [&] { findNewspaper(); }},
            {"Lamp", [&] { findLamp(); }},   {"ZZ", [&] { findZZ(); }},
            {"Mouse", [&] { findMouse(); }}, {"Stars", [&] { findStars(); }},
            {"Socks", [&] { findSocks(); }},
        };
    }

    bool boardOpen() { return shown("DominoGame"); }
    bool sheriffsTurn() {
        for (int i = 0; i < 4; ++i) {
            if (touchable(sheriffTile(i))) {
                return true;
            }
        }
        return false;
    }
    // Everything found: nine lines, then she invites him and the board can be opened.
    void velmiraInvites() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        talk("VelmiraCloud", 9, true);
        ASSERT_TRUE(play.runUntil([&] { return touchable("GameBoard"); }, 3.0f))
            << "the board is never offered";
    }
    void openTheBoard() {
        play.tap("GameBoard");
        ASSERT_TRUE(play.runUntil([&] { return boardOpen(); }, 1.0f));
        scopeScreenTo({"DominoGame"});
    }
    // The sheriff's tiles laid in turn, each once Velmira has answered.
    void playLine(const std::vector<Lay>& line) {
        for (const Lay& lay : line) {
            ASSERT_TRUE(play.runUntil([&] { return sheriffsTurn(); }, 5.0f))
                << "no turn for tile " << lay.tile;
            const std::string side = lay.right ? "PlaceRight" : "PlaceLeft";
            const int next = nextPlace(lay.right);
            use(sheriffTile(lay.tile), side + std::to_string(next), layout().tunable("tileLift"));
            h.runFor(0.1f);
        }
    }
    // The next free marker of that end: the first one no tile lies on.
    int nextPlace(bool right) {
        const std::string side = right ? "PlaceRight" : "PlaceLeft";
        const std::vector<std::string> tiles = allTiles();
        for (int i = 0; i < layout().numbered(side); ++i) {
            bool taken = false;
            for (const std::string& t : tiles) {
                taken = taken || glm::distance(at(t), at(side + std::to_string(i))) < 0.05f;
            }
            if (!taken) {
                return i;
            }
        }
        ADD_FAILURE() << "no free place on the " << side;
        return 0;
    }
    std::vector<std::string> allTiles() {
        std::vector<std::string> tiles;
        for (int i = 0; i < 4; ++i) {
            tiles.push_back(sheriffTile(i));
            tiles.push_back("VelmiraTile" + std::to_string(i));
        }
        return tiles;
    }
    // The win's banner, then the board closes and the second talk ends the visit.
    void beatVelmira() {
        velmiraInvites();
        openTheBoard();
        playLine(winningLine());
        ASSERT_TRUE(play.runUntil([&] { return !boardOpen(); }, 6.0f)) << "the board stays after the win";
        scopeScreenToTheGoal();
        const TalkLines talk = talkToTheEnd("VelmiraCloud");
        EXPECT_EQ(talk.sheriff, 7) << "six lines of the talk and the closing line";
        EXPECT_EQ(talk.other, 5);
    }
};

} // namespace test
