#pragma once

#include "support/LocationFixture.h"

#include <string>

namespace test {

// The forest edge's walkthrough: its finds and the bear's cap, played by gestures.
class ForestEdgeSteps : public virtual LocationFixture {
protected:
    FindSteps forestEdgeFinds() {
        return {
            {"Basket",
             [&] {
                 play.swipe("BasketCover", game::SwipeDirection::right);
                 h.runFor(0.5f);
                 for (const char* m : {"Mushroom1", "Mushroom2", "Mushroom3"}) {
                     use(m, "BasketSpot");
                 }
                 waitUntilShown("Basket");
                 play.tap("Basket");
             }},
            {"Ship", [&] { play.tap("ShipFake2"); }},
            {"Nest",
             [&] {
                 use("Axe", "TreeCutSpot");
                 waitUntilShown("Nest", 2.0f);
                 play.tap("Nest");
             }},
            {"Milk",
             [&] {
                 for (const char* b : {"Brick1", "Brick2", "Brick3"}) {
                     use(b, std::string("BrickSlot") + b[5]);
                 }
                 // Over the bridge, the cow grazes.
                 ASSERT_TRUE(play.runUntil([&] { return clipOf("Cow") == "eat"; }, 4.0f));
                 play.tap("Cow");
                 waitUntilShown("Milk");
                 play.tap("Milk");
             }},
            {"Frog",
             [&] {
                 play.tap("PondFrog"); // out of the pond
                 h.runFor(0.7f);
                 feed("BugRed");
                 feed("BugBlue");
                 play.tap("PondFrog");
                 waitUntilShown("Frog");
                 play.tap("Frog");
             }},
        };
    }
    void feed(const char* bug) {
        use(bug, "PondFrog");
        h.runFor(1.0f); // the eating
    }
    // The mango falls and wakes the bear; touched, he goes and leaves his cap to swipe away.
    void takeTheBearsCap() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        wakeTheBear();
        play.tap("Bear");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Cap"); }, 3.0f));
        play.swipe("Cap", game::SwipeDirection::up);
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f));
        ASSERT_TRUE(play.closeSpeech());
    }
    void wakeTheBear() {
        ASSERT_TRUE(play.runUntil([&] { return touchable("Bear"); }, 3.0f)); // the mango fell and woke it
    }
};

} // namespace test
