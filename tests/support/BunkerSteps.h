#pragma once

#include "support/LocationFixture.h"

#include <string>

namespace test {

// The bunker's walkthrough: the first visit's finds and tape, and the second visit, played by
// gestures.
class BunkerSteps : public virtual LocationFixture {
protected:
    // A drag to a place that takes no touch of its own.
    void dragTo(const std::string& object, const std::string& place) { play.dragTo(object, at(place)); }

    void findBat() {
        dragTo("Can", "CanDest");
        h.runFor(1.2f);
        play.tap("BatFind");
    }
    void findCoin() {
        dragTo("Shovel", "GroundDest");
        h.runFor(1.7f);
        play.tap("Coin");
    }
    void findFish() {
        dragTo("Wrench", "TubeDest");
        h.runFor(2.2f);
        play.tap("Fish");
    }
    void findMole() {
        play.tap("LightSwitch");
        h.runFor(2.0f);
        play.tap("Mole");
    }
    void findSign() {
        play.tap("Lever");
        h.runFor(0.6f);
        play.tap("Sign");
    }
    void findSnake() {
        play.tap("Basket");
        h.runFor(1.1f);
        play.tap("Snake");
    }
    void openTangram() {
        play.swipe("MapSwiper", game::SwipeDirection::left);
        play.swipe("MapSwiper", game::SwipeDirection::left);
        play.tap("BoardClicker");
        h.runFor(0.1f);
        scopeScreenTo({"Tangram"}); // the board covers the bunker and takes its touches
    }
    void placeTruePieces() {
        for (int i = 0; layout().hasObject("Piece" + std::to_string(i)); ++i) {
            dragTo("Piece" + std::to_string(i), "Slot" + std::to_string(i));
            h.runFor(0.4f);
        }
    }
    void findAlien() {
        openTangram();
        placeTruePieces();
        h.runFor(3.2f); // the reveal
        play.tap("Alien");
        scopeScreenTo({});
    }
    // The projector's show, once its wheel is on, writes the wall safe's code on the screen.
    std::string watchTheProjector() {
        dragTo("ProjWheel", "ProjectorDest");
        h.runFor(0.5f);
        play.tap("ProjectorClicker");
        waitUntilShown("ProjectorCode", 1.0f);
        return play.textOf("ProjectorCode");
    }
    void openWallSafe() {
        play.swipe("Stairs", game::SwipeDirection::down);
        h.runFor(0.6f);
        dragTo("Hammer", "WallDest");
        h.runFor(0.8f);
        play.tap("SafePopOut");
        h.runFor(1.0f);
        play.tap("SafeClicker");
        h.runFor(1.1f);
        scopeScreenTo({"SafeLock"});
    }
    // Taps each digit on to the code, reading the digit it shows.
    void enterCode(const std::string& code) {
        for (std::size_t i = 0; i < code.size(); ++i) {
            const std::string name = "SafeDigit" + std::to_string(i);
            for (int n = 0; n < 10 && play.textOf(name + "Text") != code.substr(i, 1); ++n) {
                play.tap(name);
            }
        }
    }
    void findArtifact() {
        const std::string code = watchTheProjector();
        ASSERT_EQ(code.size(), 4u) << code;
        h.runFor(3.0f); // the show ends
        openWallSafe();
        enterCode(code);
        scopeScreenTo({});
        h.runFor(2.5f); // the panel away, the door open
        play.tap("Artifact");
    }
    FindSteps bunkerFinds() {
        return {{"BatFind", [&] { findBat(); }}, {"Coin", [&] { findCoin(); }},
                {"Fish", [&] { findFish(); }},   {"Mole", [&] { findMole(); }},
                {"Sign", [&] { findSign(); }},   {"Snake", [&] { findSnake(); }},
                {"Alien", [&] { findAlien(); }}, {"Artifact", [&] { findArtifact(); }}};
    }
    // The first visit's goal: the cassette pops up and goes into the device; the boy speaks from the
    // tape, and the sheriff's words before the hunt end the visit without its clue.
    void playTheTapeToTheHunt() {
        h.runFor(kFoundEffect);
        scopeScreenToTheGoal();
        ASSERT_TRUE(play.runUntil([&] { return play.shown("Cassette"); }, kLastItemShow + 3.0f));
        dragTo("Cassette", "Cassette"); // released where it lies: back to its idle
        h.runFor(0.5f);
        dragTo("Cassette", "CassetteSlot");
        waitUntilShown("TolvanCloud", 3.0f);
        h.runFor(0.5f);
        ASSERT_TRUE(play.closeCloud("TolvanCloud"));
        ASSERT_TRUE(play.closeSpeech());
    }
    // The second visit's panel: keys 2 and 3 up light every lamp; then the sheriff speaks and the
    // portal scene plays to its end.
    void solveThePanelAndGoThroughThePortal() {
        play.tap("Key2");
        h.runFor(2.9f);
        play.tap("Key3");
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 6.0f));
        scopeScreenTo({});
        ASSERT_TRUE(play.closeSpeech()); // the same words again
        ASSERT_TRUE(play.runUntil([&] { return !locationRuns(); }, 40.0f));
        h.runFor(0.5f);
        EXPECT_FALSE(speech->isOpened()); // no closing monologue
    }
};

} // namespace test
