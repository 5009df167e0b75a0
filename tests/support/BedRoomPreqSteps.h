/*
 * Plays the prequel bedroom through to its closing line. bedRoomPreqFinds pairs the name of each
 * find with a lambda that works the props around it and ends with a tap on the find itself. The
 * lambdas capture the fixture by reference, so the list must not outlive it. uncoverTheBook
 * belongs after the finds, as it starts by waiting for the clue to be activated.
 */
#pragma once

#include "locations/prequel/bedroom/MugShadowControl.h"
#include "support/LocationFixture.h"

#include <string>

namespace test {

// The prequel bedroom's walkthrough: its finds and the poster that uncovers the book, played by gestures.
class BedRoomPreqSteps : public virtual LocationFixture {
protected:
    // Returns 1.7 seconds after the cartridge is used, so the caller's next tap comes once the
    // joystick is up.
    void putIn(const std::string& cartridge) {
        use(cartridge, "Console");
        h.runFor(1.7f); // the joystick up in its play pose
    }
    FindSteps bedRoomPreqFinds() {
        return {
            {"Shadow",
             [&] {
                 // The count comes from the control itself, so the taps follow if it changes.
                 for (int i = 0; i < game::MugShadowControl::IterationsCount; ++i) {
                     play.tap("DeskLamp");
                 }
                 play.tap("Shadow");
             }},
            {"Candy",
             [&] {
                 play.swipe("Pillow", game::SwipeDirection::up);
                 h.runFor(1.1f);
                 use("Bat", "Pinata");
                 h.runFor(0.8f);
                 play.tap("Candy");
             }},
            {"Cube",
             [&] {
                 for (int i = 0; i < 3; ++i) {
                     play.swipe("Cube", game::SwipeDirection::right);
                 }
                 play.tap("Cube");
             }},
            {"SoundIcon",
             [&] {
                 play.tap("PlayerClosed");
                 // Each swipe gets its own 1.4 seconds, so the cassette is used 4.2 seconds after
                 // the first.
                 for (int i = 0; i < 3; ++i) {
                     play.swipe("Pile", game::SwipeDirection::up);
                     h.runFor(1.4f);
                 }
                 use("Cassette", "CassetteSpot");
                 play.tap("SoundIcon");
             }},
            {"Fish",
             [&] {
                 use("Food", "CatBowl");
                 h.runFor(1.1f);
                 play.tap("Fish");
             }},
            {"Pen",
             [&] {
                 play.swipe("Diary", game::SwipeDirection::left);
                 h.runFor(1.1f);
                 play.swipe("DiaryBox", game::SwipeDirection::up);
                 play.tap("Pen");
             }},
            {"Flag",
             [&] {
                 putIn("Cartridge1");
                 // The game is skipped, not played; the same is done for the second cartridge
                 // before the flag is tapped.
                 play.tap("MiniGameSkipButton");
                 h.runFor(0.7f);
                 putIn("Cartridge2");
                 play.tap("MiniGameSkipButton");
                 h.runFor(0.7f);
                 play.tap("Flag");
             }},
        };
    }
    void uncoverTheBook() {
        // On a timeout the assertion leaves this method, so no later gesture is played.
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        play.swipe("Poster", game::SwipeDirection::up);
        play.swipe("Poster", game::SwipeDirection::up);
        play.tap("BookOnWall");
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f));
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test
