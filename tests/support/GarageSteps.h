/*
 * Plays the garage scene from first find to ending through the fixture's gestures. garageFinds
 * pairs each find's name with a lambda that runs its method, and billyGivesUp waits for the clue
 * that follows the finds. A failed ASSERT_TRUE leaves just the method it stands in, so a caller
 * such as findRaccoon still plays its remaining gestures.
 */
#pragma once

#include "support/LocationFixture.h"
#include "ui/narrative/NarrativeCloud.h"

#include <string>

namespace test {

// The garage's walkthrough: its finds and its ending, played by gestures.
class GarageSteps : public virtual LocationFixture {
protected:
    // Up out of the crates, where a finger can catch it.
    bool raccoonUp() {
        // Being shown is not enough, as the peek also has to reach its height. With
        // raccoonPosStart.y at 1.0, a y above 0.95 counts as up.
        return play.shown("RaccoonPeek") &&
               at("RaccoonPeek").y > layout().tunableVec2("raccoonPosStart").y - 0.05f;
    }
    void catchTheRaccoon() {
        ASSERT_TRUE(play.runUntil([&] { return raccoonUp(); }, 5.0f));
        play.tap("RaccoonPeek");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Raccoon"); }, 5.0f))
            << "the sad raccoon never shows";
    }

    void findRaccoon() {
        catchTheRaccoon();
        play.tap("LockerRightClosed");
        use("Banana", "Raccoon");
        play.tap("Raccoon");
    }
    // Three swipes up, each given 0.7 s, come before the swipe down; the glove is tapped after a
    // further 1.1 s.
    void findGlove() {
        for (int i = 0; i < 3; ++i) {
            play.swipe("Box", game::SwipeDirection::up);
            h.runFor(0.7f);
        }
        play.swipe("Box", game::SwipeDirection::down);
        h.runFor(1.1f);
        play.tap("Glove");
    }
    void findKey() {
        play.swipe("Papers", game::SwipeDirection::down);
        play.swipe("Papers", game::SwipeDirection::left);
        play.tap("Key");
    }
    void findPlane() {
        play.tap("LockerLeftClosed");
        use("Glue", "PlaneNoWing");
        h.runFor(2.4f); // rubbed on, the mark shows
        use("Wing", "PlaneNoWing");
        play.tap("Plane");
    }
    void findBall() {
        play.swipe("Skateboard", game::SwipeDirection::left);
        h.runFor(1.1f);
        play.tap("Ball");
    }
    void findMouse() {
        play.tap("BagClosed");
        use("Extinguisher", "BagDrop");
        ASSERT_TRUE(play.runUntil([&] { return play.shown("Mouse"); }, 4.0f));
        play.tap("Mouse");
    }
    // The lambdas hold this fixture by pointer, so the list must not outlive it.
    FindSteps garageFinds() {
        return {
            {"Raccoon", [&] { findRaccoon(); }}, {"Glove", [&] { findGlove(); }},
            {"Key", [&] { findKey(); }},         {"Plane", [&] { findPlane(); }},
            {"Ball", [&] { findBall(); }},       {"Mouse", [&] { findMouse(); }},
        };
    }
    bool cloudOpen() { return item<game::NarrativeCloud>("BillyCloud").isOpened(); }
    // Everything found, the switch lights green; its button brings Billy to the door, three lines
    // are said and he gives up.
    void billyGivesUp() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        play.tap("SwitchButton");
        ASSERT_TRUE(play.runUntil([&] { return cloudOpen(); }, 4.0f));
        ASSERT_TRUE(play.closeCloud("BillyCloud"));
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 2.0f));
        ASSERT_TRUE(play.closeSpeech());
        // This polls the same cloud as the first wait, so it marks the second line only because
        // that cloud was closed above.
        ASSERT_TRUE(play.runUntil([&] { return cloudOpen(); }, 2.0f));
        // Read while the cloud is still open, before closing it moves the scene on.
        EXPECT_EQ(clipOf("Billy"), "give up");
        ASSERT_TRUE(play.closeCloud("BillyCloud"));
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 2.0f)); // the closing line
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test
