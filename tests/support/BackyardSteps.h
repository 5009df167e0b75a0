#pragma once

#include "support/LocationFixture.h"

namespace test {

// The backyard's walkthrough: its finds and its ending, played by gestures.
class BackyardSteps : public virtual LocationFixture {
protected:
    void findEgg() {
        play.tap("WheatBag");
        waitUntilShown("Egg");
        play.tap("Egg");
    }
    void findBone() {
        play.swipe("Dog", game::SwipeDirection::left);
        play.swipe("Dog", game::SwipeDirection::right);
        play.tap("Bone");
    }
    void findNecklace() {
        play.doubleTap("Chair");
        play.tap("Necklace");
    }
    void wakeSquirrel() { play.swipe("Branch", game::SwipeDirection::down); }
    void findSquirrel() {
        wakeSquirrel();
        h.runFor(1.0f);
        play.tap("Squirrel");
    }
    void findShoe() {
        play.tap("Door");
        play.tap("Shoe");
    }
    void findFlower() {
        play.swipe("Dwarf", game::SwipeDirection::up);
        h.runFor(0.5f);
        play.tap("Flower");
    }
    void findLetter() {
        play.swipe("MailBox", game::SwipeDirection::left);
        h.runFor(0.5f);
        play.tap("Letter");
    }
    FindSteps backyardFinds() {
        return {{"Egg", [&] { findEgg(); }},           {"Bone", [&] { findBone(); }},
                {"Necklace", [&] { findNecklace(); }}, {"Squirrel", [&] { findSquirrel(); }},
                {"Shoe", [&] { findShoe(); }},         {"Flower", [&] { findFlower(); }},
                {"Letter", [&] { findLetter(); }}};
    }
    // The boy at the window, once every find is made: after the short circuit he takes the touch.
    void touchTheBoy() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f)); // the bar's show
        scopeScreenToTheGoal();
        h.runFor(0.6f); // the short circuit
        play.tap("BoyInWindow");
    }
    // The boy touched and the closing monologue closed.
    void theBoyEndsTheYard() {
        touchTheBoy();
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test
