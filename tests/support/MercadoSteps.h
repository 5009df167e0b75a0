/*
 * Plays the market from its five finds to its ending with swipes, taps and dragged items. The
 * table pairs each find's name with a function that performs it, and the functions capture the
 * fixture, so they must run while it is alive. The ending is one chain: talk, open the scale, lay
 * the fruits, take the map. It starts by waiting for the clue, and it narrows the screen scope to
 * the scale and widens it again afterwards.
 */
#pragma once

#include "locations/part3/mercado/MarketScaleControl.h"
#include "support/LocationFixture.h"

#include <string>

namespace test {

// The market's walkthrough: its finds and the scale that wins Waldo's mother's map, played by gestures.
class MercadoSteps : public virtual LocationFixture {
protected:
    FindSteps mercadoFinds() {
        return {
            {"Underwear",
             [&] {
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Underwear"); }, 4.0f));
                 play.tap("Underwear");
             }},
            {"Coins", [&] { breakThePig(); }},
            {"GoldenEgg",
             [&] {
                 use("LineKeys", "CageLock");
                 // Chick1 must be touchable before either chick is carried, so the drags don't
                 // start ahead of the cage's opening.
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Chick1"); }, 2.0f));
                 use("Chick0", "Nest");
                 h.runFor(0.5f);
                 use("Chick1", "Nest");
                 h.runFor(3.2f); // the bird flies off the telescope
                 play.swipe("Telescope", game::SwipeDirection::right);
                 waitUntilShown("GoldenEgg");
                 h.runFor(0.2f);
                 play.tap("GoldenEgg");
             }},
            {"Compass",
             [&] {
                 use("Crowbar", "CrateLip");
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Crate"); }, 2.0f));
                 // Each swipe gets half a second before the next, 1.5 seconds in all, and the
                 // compass is awaited after the third.
                 for (int i = 0; i < 3; ++i) {
                     play.swipe("Crate", game::SwipeDirection::up);
                     h.runFor(0.5f);
                 }
                 waitUntilShown("Compass");
                 play.tap("Compass");
             }},
            {"Necklace",
             [&] {
                 // The colour builds both names: "Blue" gives BlueKey for BlueLock. One swipe of
                 // the ring precedes each key, and the wait makes sure that the key has come round
                 // before it is dragged.
                 for (const char* colour : {"Blue", "Purple", "Green"}) {
                     const std::string key = std::string(colour) + "Key";
                     play.swipe("KeyRing", game::SwipeDirection::right);
                     ASSERT_TRUE(play.runUntil([&] { return touchable(key); }, 2.0f)) << key;
                     use(key, std::string(colour) + "Lock");
                     h.runFor(0.5f);
                 }
                 waitUntilShown("Necklace");
                 play.tap("Necklace");
             }},
        };
    }
    void breakThePig() {
        for (int i = 0; i < 3; ++i) {
            play.swipe("Pig", game::SwipeDirection::left);
            h.runFor(0.6f);
        }
        waitUntilShown("Coins");
        play.tap("Coins");
    }
    void talkThenOpenTheScale() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        talk("MotherCloud", 4, true);
        ASSERT_TRUE(play.runUntil([&] { return touchable("TableScale"); }, 2.0f));
        play.tap("TableScale");
        waitUntilShown("ScaleMiniGame");
        // The scale is already shown here; the extra time passes before the scope narrows to it
        // and fruits are dragged.
        h.runFor(0.6f);
        scopeScreenTo({"ScaleMiniGame"});
    }
    // Apple and pear on the left pan, lemon and melon on the right.
    void balanceTheFruits() {
        const char* slots[] = {"SlotLeft0", "SlotLeft1", "SlotRight0", "SlotRight1"};
        // Fruit and slot share the index, so Fruit2 goes to SlotRight0.
        for (int i = 0; i < 4; ++i) {
            use("Fruit" + std::to_string(i), slots[i]);
            h.runFor(0.4f);
        }
    }
    void takeTheMap() {
        talk("MotherCloud", 1, false);
        scopeScreenToTheGoal();
        // Her clip is the signal: a tap before idle_map plays would come too early for the map.
        ASSERT_TRUE(play.runUntil([&] { return clipOf("WaldosMother") == "idle_map"; }, 3.0f));
        play.tap("WaldosMother");
        ASSERT_TRUE(play.closeSpeech());
    }
    void weighForTheMap() {
        talkThenOpenTheScale();
        balanceTheFruits();
        // Checked before the tap on the background, while the scale is still open. A miss is
        // recorded and the steps go on.
        EXPECT_TRUE(item<game::MarketScaleControl>("Controls").isWon());
        play.tap("ScaleBg");
        takeTheMap();
    }
};

} // namespace test
