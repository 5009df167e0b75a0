/*
 * Scripts the cellar location as a series of pointer gestures for tests to replay. cellarFinds
 * pairs each find's name with a closure that uncovers the find and ends by tapping it, and
 * exchange plays the goal once the clue is active, going through offer for both trades. The
 * closures capture the fixture by reference, so they must run while it is alive. The virtual base
 * gives a test class that joins several of these step classes one shared fixture.
 */
#pragma once

#include "support/LocationFixture.h"
#include "ui/narrative/CharacterNarrative.h"

#include <string>

namespace test {

// The cellar's walkthrough: its finds and the exchange with Radad, played by gestures.
class CellarSteps : public virtual LocationFixture {
protected:
    // The closures return nothing because gtest's ASSERT macros can only stand in a function
    // returning void.
    FindSteps cellarFinds() {
        return {
            {"CellarBook",
             [&] {
                 use("CellarHammer", "BookSpot");
                 ASSERT_TRUE(play.runUntil([&] { return touchable("CellarBook"); }, 4.0f));
                 h.runFor(2.5f); // the stones fall off and fade
                 play.tap("CellarBook");
             }},
            {"Cuckoo",
             [&] {
                 play.swipe("ClockChain", game::SwipeDirection::down);
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Cuckoo"); }, 3.0f));
                 play.tap("Cuckoo");
             }},
            {"Sign",
             [&] {
                 // Stone and gap share an index, so WallStone2 goes into WallGap2.
                 for (int i = 0; i < 4; ++i) {
                     use("WallStone" + std::to_string(i), "WallGap" + std::to_string(i));
                 }
                 waitUntilShown("Sign");
                 play.tap("Sign");
             }},
            {"WineBottle",
             [&] {
                 // Unlike the wall stones, the four flowers all go to the same spot.
                 for (int i = 0; i < 4; ++i) {
                     use("WineFlower" + std::to_string(i), "BarrelSpot");
                 }
                 h.runFor(0.8f);
                 use("WinePress", "PressSpot");
                 ASSERT_TRUE(play.runUntil([&] { return touchable("WineBottle"); }, 2.5f));
                 play.tap("WineBottle");
             }},
            {"MusicKey",
             [&] {
                 // Smallest to biggest: the row's order.
                 for (int i = 0; i < 4; ++i) {
                     play.tap("Bottle" + std::to_string(i));
                 }
                 ASSERT_TRUE(play.runUntil([&] { return touchable("MusicKey"); }, 2.0f));
                 h.runFor(0.2f);
                 play.tap("MusicKey");
             }},
            {"Candle",
             [&] {
                 for (int i = 0; i < 3; ++i) {
                     play.swipe("PaperBox", game::SwipeDirection::up);
                     h.runFor(1.1f);
                 }
                 waitUntilShown("Candle");
                 play.tap("Candle");
             }},
        };
    }
    // Waits for the chest anew on each call, since exchange offers twice and the second offer
    // follows a refusal.
    void offer(const std::string& what) {
        ASSERT_TRUE(play.runUntil([&] { return touchable("RadadChest"); }, 3.0f));
        play.tap("RadadChest");
        waitUntilShown("TradeBox");
        use(what, "TradeSlot");
        play.tap("ChangeButton");
    }
    // Radad says what he wants, refuses the candle, takes the wine, and the sheriff speaks in the
    // clothes he got for it.
    void exchange() {
        ASSERT_TRUE(
            play.runUntil([&] { return clueActivated() && shown("RadadStand"); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        talk("RadadCloud", 1, false); // what he wants
        offer("TradeCandle");
        talk("RadadCloud", 1, false); // not that
        // The refusal must have closed the box, so that the next offer opens it again from the
        // chest.
        EXPECT_FALSE(play.shown("TradeBox"));
        offer("TradeWine");
        talk("RadadCloud", 1, false); // a fair trade
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 2.0f));
        // The skin is read while the speech is still open, before closeSpeech ends the line.
        EXPECT_EQ(e.findObjectOfType<game::CharacterNarrative>()->skin, game::SheriffSkin::RadadCloth);
        ASSERT_TRUE(play.closeSpeech());
        talk("RadadCloud", 4, false);
    }
};

} // namespace test
