/*
 * Plays the school's finds and its ending by gestures, each find being a named lambda that
 * captures this fixture. Most finds first uncover or fetch something and wait until it shows
 * before tapping it. The safe is the longest chain: the paper is opened, the safe zooms in and the
 * code is dialled digit by digit. The screen checks are narrowed to whatever panel is open and
 * widened again when it closes.
 */
#pragma once

#include "locations/part1/school/ItemCodePaper.h"
#include "locations/part1/school/ItemSafe.h"
#include "support/LocationFixture.h"

#include <string>

namespace test {

// The school's walkthrough: its finds and its ending, played by gestures.
class SchoolSteps : public virtual LocationFixture {
protected:
    // Clicks each digit button on to the code the riddle tells, reading the digit it shows.
    void enterCode() {
        // Digit i of the code belongs to the button "SafeBtn" plus i, whose shown value is read
        // from the object of the same name with "Digit" added.
        const auto& code = game::ItemCodePaper::code();
        for (std::size_t i = 0; i < code.size(); ++i) {
            const std::string name = "SafeBtn" + std::to_string(i);
            // The shown digit is read before each tap, so a button already on its digit is left
            // alone. Ten taps are the limit, one for each digit from 0 to 9, so a wrong or stuck
            // button ends the loop instead of hanging the test.
            for (int c = 0; c < 10 && play.textOf(name + "Digit") != std::to_string(code[i]); ++c) {
                play.tap(name);
            }
        }
    }
    FindSteps schoolFinds() {
        return {
            {"Nest",
             [&] {
                 play.swipe("Bird", game::SwipeDirection::right);
                 // The nest is tapped only once the bird is out of sight.
                 ASSERT_TRUE(play.runUntil([&] { return !play.shown("Bird"); }, 2.0f));
                 play.tap("Nest");
             }},
            {"Hand",
             [&] {
                 play.swipe("Globe", game::SwipeDirection::left);
                 waitUntilShown("Hand", 2.0f);
                 play.tap("Hand");
             }},
            {"Flower",
             [&] {
                 play.drag("WateringCan", "Flower");
                 h.runFor(1.3f); // it grows its bloom
                 play.tap("Flower");
             }},
            {"PaperThere",
             [&] {
                 play.doubleTap("RecycleBin");
                 // The lens comes to light through the double tap on the bin; without it the drag
                 // below has nothing to pick up, so the step stops here.
                 ASSERT_TRUE(play.shown("Lens"));
                 play.drag("Lens", "PaperThere");
                 h.runFor(0.6f);
                 play.tap("PaperThere");
             }},
            {"Skull",
             [&] {
                 // A chain: the remote on the television brings out the bow tie, and the bow tie
                 // goes on the skeleton before the skull is taken.
                 play.drag("RemoteControl", "SchoolTV");
                 waitUntilShown("BowTie", 1.0f);
                 play.drag("BowTie", "Skeleton");
                 play.tap("Skull");
             }},
            {"ZZZ", [&] { play.tap("ZZZ"); }},
            {"Trophy",
             [&] {
                 play.tap("PaperEmpty");
                 ASSERT_TRUE(play.shown("PaperCode"));
                 // While the paper is open only it is checked, and the tap on it comes before the
                 // scope is widened again.
                 scopeScreenTo({"PaperCode"});
                 play.tap("PaperCode");
                 scopeScreenTo({});
                 play.tap("SafeClick");
                 // The wait uses the safe's own duration constant, so it follows when that timing
                 // is changed.
                 h.runFor(game::ItemSafe::MINIMIZE_DUR);
                 scopeScreenTo({"SafePanel"});
                 enterCode();
                 scopeScreenTo({});
                 waitUntilShown("SafeOpened", 2.0f);
                 play.tap("Trophy");
             }},
        };
    }
    // The sponge cleans the blackboard, and the closing line follows.
    void cleanTheBoard() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        play.drag("Sponge", "Blackboard");
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f)); // the closing monologue
        // Exactly one play is expected: a sound started twice fails just as a silent one does.
        EXPECT_EQ(timesPlayed("spongeSound"), 1);
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test
