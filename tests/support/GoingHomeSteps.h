#pragma once

#include "support/LocationFixture.h"

#include <string>
#include <vector>

namespace test {

// The way home's walkthrough: its finds and its ending, played by gestures.
class GoingHomeSteps : public virtual LocationFixture {
protected:
    static std::string n(const char* prefix, int i) { return prefix + std::to_string(i); }

    // The rest of the opening talk: Tolvan answers, the sheriff, Tolvan again.
    void openingTalk() { talk("TolvanCloud", 3, false); }

    void throwTheDarts() {
        for (int i = 0; i < layout().numbered("Dart"); ++i) {
            play.swipe("DartsMat", game::SwipeDirection::up);
            h.runFor(0.4f); // the dart's flight
        }
    }
    void findDartBoard() {
        throwTheDarts();
        play.tap("DartBoard");
    }
    void findSword() {
        use("SwordCover", "SwordCoverOn");
        use("SwordHandle", "SwordHandleOn");
        play.tap("Sword");
    }
    void findVase() {
        use("Glue", "VaseGlueSpot");
        use("VaseShard", "VaseShardSpot");
        play.tap("Vase");
    }
    void hangTheSign() {
        play.swipe("WoodBrick", game::SwipeDirection::left);
        h.runFor(layout().tunable("brickMoveTime") + 0.1f);
        use("Nail", "NailSpot");
        use("Hammer", "HammerSpot");
        h.runFor(1.4f); // three blows
    }
    void findSign() {
        hangTheSign();
        play.tap("Sign");
    }

    void openThePipes() {
        play.tap("PipesBundle");
        waitUntilShown("PipesMiniGame");
        scopeScreenTo({"PipesMiniGame"});
    }
    // One pipe dragged sideways onto another, the finger a little past it as a player's goes (the
    // pipe keeps a step behind the finger); the two swap.
    void dropPipeOn(int pipe, int other) {
        dragPipeOnto(pipe, other);
        h.runFor(0.5f); // the swap
    }
    void dragPipeOnto(int pipe, int other) {
        const glm::vec2 to = at(n("Pipe", other));
        const float past = to.x > at(n("Pipe", pipe)).x ? 0.2f : -0.2f;
        play.dragTo(n("Pipe", pipe), to + glm::vec2(past, 0.0f));
    }
    // Each place in turn gets its own pipe, dropped on the one standing there.
    void sortThePipes() {
        std::vector<int> order = layout().tunableInts("pipesStartOrder");
        for (int place = 0; place < static_cast<int>(order.size()); ++place) {
            int from = place;
            while (order[static_cast<std::size_t>(from)] != place) {
                ++from;
            }
            if (from == place) {
                continue;
            }
            dropPipeOn(place, order[static_cast<std::size_t>(place)]);
            std::swap(order[static_cast<std::size_t>(from)], order[static_cast<std::size_t>(place)]);
        }
    }
    void takeTheFlute() {
        ASSERT_TRUE(play.runUntil([&] { return !shown("PipesMiniGame"); }, 3.0f));
        scopeScreenTo({});
        ASSERT_TRUE(play.runUntil([&] { return touchable("PanFlute"); }, 1.0f));
        play.tap("PanFlute");
    }
    void findPanFlute() {
        openThePipes();
        sortThePipes();
        takeTheFlute();
    }

    void lookAtTheSky() {
        play.tap("Telescope");
        scopeScreenTo({"StarsBoard"});
        ASSERT_TRUE(play.runUntil([&] { return touchable("StarsClose"); }, 2.0f));
    }
    // Star i into constellation cell i.
    void placeStar(int star, int constellationCell) {
        const int cell =
            layout().tunableInts("constellationCells").at(static_cast<std::size_t>(constellationCell));
        play.dragTo(n("Star", star), at(n("StarCell", cell)));
    }
    void takeTheStars() {
        ASSERT_TRUE(play.runUntil([&] { return touchable("Constellation"); }, 3.0f));
        scopeScreenTo({});
        play.tap("Constellation");
    }
    void findConstellation() {
        lookAtTheSky();
        for (int i = 0; i < static_cast<int>(layout().tunableInts("constellationCells").size()); ++i) {
            placeStar(i, i);
        }
        takeTheStars();
    }

    void openTheBook() {
        play.tap("Book");
        waitUntilShown("BookMiniGame");
        scopeScreenTo({"BookMiniGame"});
        h.runFor(0.8f); // the loose flowers fall under it
    }
    void takeTheBook() {
        ASSERT_TRUE(play.runUntil([&] { return !shown("BookMiniGame"); }, 3.0f));
        scopeScreenTo({});
        ASSERT_TRUE(play.runUntil([&] { return touchable("FlowerBook"); }, 1.0f));
        play.tap("FlowerBook");
    }
    void findFlowerBook() {
        openTheBook();
        for (int i = 0; i < layout().numbered("Flower"); ++i) {
            use(n("Flower", i), n("FlowerPage", i));
        }
        takeTheBook();
    }

    FindSteps goingHomeFinds() {
        return {
            {"DartBoard",
             [&] {
                 openingTalk();
                 findDartBoard();
             }},
            {"Sword", [&] { findSword(); }},
            {"Vase", [&] { findVase(); }},
            {"Sign", [&] { findSign(); }},
            {"PanFlute", [&] { findPanFlute(); }},
            {"Constellation", [&] { findConstellation(); }},
            {"FlowerBook", [&] { findFlowerBook(); }},
        };
    }

    // Radad comes and talks, his diamond goes on the stone; the moon's spots fade in.
    void radadLeavesTheDiamond() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        talk("RadadCloud", 4, false);
        ASSERT_TRUE(play.runUntil([&] { return touchable("Diamond"); }, 1.0f));
        use("Diamond", "DiamondPlace");
        ASSERT_TRUE(play.runUntil([&] { return touchable("RightMirror"); }, 4.0f));
    }
    // Each mirror once: both spots meet on the diamond, the portal opens and Radad says goodbye.
    void openThePortal() {
        play.tap("RightMirror");
        play.tap("LeftMirror");
        talk("RadadCloud", 3, true);
        ASSERT_TRUE(play.runUntil([&] { return touchable("Portal"); }, 1.0f));
    }
    void goingHome() {
        radadLeavesTheDiamond();
        openThePortal();
        play.tap("Portal");
    }
};

} // namespace test
