#pragma once

#include "support/LocationFixture.h"

#include <string>

namespace test {

// The arcade's walkthrough: its finds and its ending, played by gestures.
class ArcadeSteps : public virtual LocationFixture {
protected:
    // Each wire goes to the target of its own colour.
    void connectTheWires() {
        for (int w = 0; layout().hasObject("Wire" + std::to_string(w)); ++w) {
            const plat::Color colour = layout().object("Wire" + std::to_string(w)).color;
            for (int t = 0; layout().hasObject("Target" + std::to_string(t)); ++t) {
                const std::string target = "Target" + std::to_string(t);
                if (layout().object(target).color == colour) {
                    play.dragTo("Wire" + std::to_string(w), play.at(target));
                }
            }
        }
    }
    // Hits the machine whenever the last face of its round shows, until the fighter is out.
    void beatTheMachine() {
        const std::string lastFace =
            layout().object("Face" + std::to_string(layout().numbered("Face") - 1)).picture;
        play.tap("Fightman"); // starts its round
        while (!play.shown("Fighter")) {
            ASSERT_TRUE(play.runUntil(
                [&] { return play.shown("Fighter") || play.pictureOf("FighterFace") == lastFace; }, 5.0f));
            if (play.shown("Fighter")) {
                break;
            }
            play.tap("Fightman");
            ASSERT_TRUE(play.runUntil(
                [&] { return play.shown("Fighter") || play.pictureOf("FighterFace") != lastFace; }, 5.0f));
        }
    }
    // Makes the girl jump as the rope swings up, so she is in the air when it comes down.
    void jumpTheRope() {
        const std::string up = layout().object("RopeUp").picture;
        play.tapNow("Rope"); // starts the game with a jump
        while (!play.shown("GirlFind")) {
            ASSERT_TRUE(
                play.runUntil([&] { return play.shown("GirlFind") || play.pictureOf("Rope") == up; }, 3.0f));
            if (play.shown("GirlFind")) {
                break;
            }
            h.runFor(0.45f);
            play.tapNow("Rope");
            ASSERT_TRUE(
                play.runUntil([&] { return play.shown("GirlFind") || play.pictureOf("Rope") != up; }, 3.0f));
        }
    }
    FindSteps arcadeFinds() {
        return {
            {"Robot",
             [&] {
                 play.tap("Robot");
                 scopeScreenTo({"WiresPanel"});
                 connectTheWires();
                 scopeScreenTo({});
                 EXPECT_FALSE(play.shown("WiresPanel"));
                 play.tap("Robot");
             }},
            {"Title",
             [&] {
                 play.doubleTap("Title");
                 h.runFor(0.8f);
                 play.tap("Title");
             }},
            {"Cup",
             [&] {
                 use("Straw", "CupNoPipe");
                 play.tap("Cup");
             }},
            {"Labyrinth",
             [&] {
                 // The screwed-on plate is a picture a player recognises, not a dark square.
                 EXPECT_FALSE(play.pictureOf("LabBg").empty());
                 use("Screwdriver", "LabBg");
                 waitUntilShown("Labyrinth", 3.0f);
                 play.tap("Labyrinth");
             }},
            {"Fighter",
             [&] {
                 beatTheMachine();
                 play.tap("Fighter");
             }},
            {"GirlFind",
             [&] {
                 jumpTheRope();
                 play.tap("GirlFind");
             }},
        };
    }
    // Only a swipe to the right pulls the veil off the photo; the camera closes in on it and the
    // closing line is said.
    void pullTheVeil() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        h.runFor(0.5f);
        play.swipe("Veil", game::SwipeDirection::left);
        play.swipe("Veil", game::SwipeDirection::right);
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 6.0f));
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test
