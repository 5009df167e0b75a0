#pragma once

#include "support/LocationFixture.h"

#include <string>

namespace test {

// The library's walkthrough: its finds and the name the grille spells, played by gestures.
class LibrarySteps : public virtual LocationFixture {
protected:
    FindSteps libraryFinds() {
        return {
            {"RocketPoster",
             [&] {
                 // Two books off the left pile uncover the poster.
                 play.swipe("Piles", game::SwipeDirection::right);
                 h.runFor(0.6f);
                 play.swipe("Piles", game::SwipeDirection::right);
                 h.runFor(0.6f);
                 play.tap("RocketPoster");
             }},
            {"Clover",
             [&] {
                 for (game::SwipeDirection d :
                      {game::SwipeDirection::down, game::SwipeDirection::right, game::SwipeDirection::down}) {
                     play.swipe("OpenBook", d);
                     h.runFor(0.7f);
                 }
                 play.tap("Clover");
             }},
            {"Camera",
             [&] {
                 play.swipe("Rock1", game::SwipeDirection::right);
                 h.runFor(0.7f);
                 use("Hammer", "VaseSpot");
                 use("Brush", "VaseSpot");
                 ASSERT_TRUE(play.runUntil([&] { return !play.shown("CameraDust"); }, 4.0f)); // brushed clean
                 play.tap("Camera");
             }},
            {"Newspaper",
             [&] {
                 use("Match", "CandleWick");
                 play.tap("Newspaper");
             }},
            {"Medal",
             [&] {
                 play.swipe("Chair", game::SwipeDirection::right);
                 h.runFor(0.8f);
                 use("Coin", "OwlSlot");
                 waitUntilShown("WallPicture", 3.0f);
                 h.runFor(1.5f); // the shelf slides off it
                 play.swipe("WallPicture", game::SwipeDirection::left);
                 h.runFor(1.0f);
                 play.swipe("SunPicture", game::SwipeDirection::left); // the code on the wall behind it
                 h.runFor(1.0f);
                 dial("SafeBtn", play.textOf("SafeCode"));
                 waitUntilShown("SafeOpen");
                 play.tap("Medal");
             }},
            {"Projector",
             [&] {
                 play.swipe("Ladder", game::SwipeDirection::right);
                 h.runFor(0.7f);
                 play.swipe("BookAboveProj", game::SwipeDirection::left);
                 h.runFor(0.7f);
                 play.tap("Projector");
             }},
        };
    }

    // The goal: the key from the web to the drawer, the old book's lock by the note beside it,
    // and the grille turned three times over the page until the name is spelt.
    void readTheName() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        ASSERT_TRUE(play.runUntil([&] { return glm::length(play.at("Key") - play.at("Web")) > 1.0f; }, 2.0f));
        h.runFor(1.0f); // it lies on the desk
        use("Key", "DrawerLock");
        h.runFor(1.0f);
        play.tap("OldBookInDrawer");
        waitUntilShown("BookClosed");
        dial("LockBtn", play.textOf("BookNoteDigits"));
        play.tap("LockHandle");
        waitUntilShown("BookUnlocked", 2.0f);
        play.tap("BookUnlocked");
        h.runFor(0.8f); // the desk top rises with the book open on it
        use("Grille", "GrilleSpot");
        for (int turn = 0; turn < 3; ++turn) {
            h.runFor(3.0f); // the letters it shows fly to the name
            play.tap("GrilleOnBook");
        }
        ASSERT_TRUE(play.runUntil([&] { return !play.shown("GrilleOnBook"); }, 6.0f));
        // Each slot of the name holds the letter that flew to it.
        const std::string name = layout().tunableText("grilleName");
        std::string spelt;
        for (std::size_t slot = 0; slot < name.size(); ++slot) {
            const glm::vec2 at = play.at("Slot" + std::to_string(slot));
            for (std::size_t l = 0; l < name.size(); ++l) {
                const std::string letter = "Letter" + std::to_string(l) + "Text";
                if (glm::length(play.at(letter) - at) < 0.05f) {
                    spelt += play.textOf(letter);
                }
            }
        }
        EXPECT_EQ(spelt, name);
        ASSERT_TRUE(play.closeSpeech()); // the closing line
    }
};

} // namespace test
