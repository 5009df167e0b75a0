#pragma once

#include "support/LocationFixture.h"

#include <string>

namespace test {

// The forest's walkthrough: its finds and its ending, played by gestures.
class ForestSteps : public virtual LocationFixture {
protected:
    FindSteps forestFinds() {
        return {
            {"Bat",
             [&] {
                 play.swipe("Bat", game::SwipeDirection::down);
                 h.runFor(1.1f); // the eyes blink open
                 play.tap("Bat");
             }},
            {"Radio",
             [&] {
                 use("Shovel", "Chest");
                 waitUntilShown("ChestJumpClick", 2.0f);
                 play.tap("ChestJumpClick");
                 h.runFor(0.9f);
                 use("ChestKey", "Chest", 0.32f);
                 h.runFor(0.9f);
                 play.tap("Radio");
             }},
            {"Skunk",
             [&] {
                 use("Saw", "SkunkLog");
                 h.runFor(2.1f); // sawn open, the skunk looks out
                 play.tap("Skunk");
             }},
            {"Mushroom",
             [&] {
                 use("WateringCan", "MushroomHead");
                 play.tap("Mushroom");
             }},
            {"Ship",
             [&] {
                 use("Sail", "Boat");
                 play.tap("Ship");
             }},
            {"Worm",
             [&] {
                 play.swipe("Rock", game::SwipeDirection::right);
                 h.runFor(1.1f);
                 // What waits under the rock is a worm to pull, not an empty hole.
                 EXPECT_EQ(play.pictureOf("WormHole"), layout().object("WormPull").picture);
                 // Pulled up by more than 0.35 of the visible height.
                 play.dragTo("WormPull", play.at("WormPull") + glm::vec2(0.0f, 3.8f));
                 waitUntilShown("Worm", 2.0f);
                 h.runFor(0.2f);
                 play.tap("Worm");
             }},
        };
    }
    // The owl takes off with the ticket once everything is found; a touch makes it drop the
    // ticket, the camera follows it down and the closing line is said.
    void catchTheTicket() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        h.runFor(1.0f);
        play.tap("Owl");
        EXPECT_TRUE(play.shown("Ticket"));
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 6.0f)); // fall, zoom, closing line
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test
