#pragma once

#include "support/LocationFixture.h"

#include <string>

namespace test {

// The prequel library's walkthrough: its finds and the parrot's key that opens the book, played by gestures.
class LibraryPreqSteps : public virtual LocationFixture {
protected:
    void playNotebook() {
        play.tap("Notebook");
        h.runFor(1.1f);
        scopeScreenTo({"Notebook"});
        use("Piece0", "Slot2");
        use("Piece1", "Slot0");
        use("Piece2", "Slot1");
        waitUntilShown("NotebookClosed", 6.0f);
        scopeScreenTo({});
    }
    FindSteps libraryPreqFinds() {
        return {
            {"Flower",
             [&] {
                 use("Seed", "Pot");
                 h.runFor(1.6f); // the cactus grows
                 use("Carafe", "Pot");
                 h.runFor(3.3f); // poured, back, the flower opens
                 play.tap("Flower");
             }},
            {"Scarf",
             [&] {
                 use("ThreadBall", "Woman");
                 h.runFor(2.1f);
                 play.tap("Scarf");
             }},
            {"Ticket",
             [&] {
                 use("Knife", "Bag");
                 h.runFor(1.0f);
                 play.tap("Ticket");
             }},
            {"Photo",
             [&] {
                 play.swipe("PhotoBook", game::SwipeDirection::left);
                 play.swipe("PhotoBook", game::SwipeDirection::left);
                 play.tap("Photo");
             }},
            {"BustWithNose",
             [&] {
                 play.swipe("Lamp", game::SwipeDirection::left);
                 h.runFor(1.1f);
                 use("Glue", "NoseSpot");
                 h.runFor(2.1f);
                 use("Nose", "NoseSpot");
                 play.tap("BustWithNose");
             }},
            {"Teddy",
             [&] {
                 use("Feather", "Girl");
                 h.runFor(2.0f);
                 play.tap("Teddy");
             }},
            {"NotebookClosed",
             [&] {
                 playNotebook();
                 play.tap("NotebookClosed");
             }},
        };
    }
    // The parrot flies off its key once everything is found; the key opens the book.
    void openTheBook() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        h.runFor(7.0f); // the parrot's flight out of the room
        EXPECT_FALSE(shown("Parrot"));
        use("Key", "Book");
        play.tap("Book");
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f));
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test
