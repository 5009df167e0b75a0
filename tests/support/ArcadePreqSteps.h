#pragma once

#include "locations/prequel/arcade/CarControl.h"
#include "locations/prequel/arcade/HelicopterControl.h"
#include "locations/prequel/arcade/ItemLast_PreqArcade.h"
#include "support/LocationFixture.h"

#include <string>

namespace test {

// The prequel arcade street's walkthrough: its finds and the talk at the arcade's door, played by gestures.
class ArcadePreqSteps : public virtual LocationFixture {
protected:
    game::CarControl& car() { return item<game::CarControl>("CarControl"); }
    // Waits for the car to stop, uncovers its fruit and returns its state.
    int uncoverTheFruit() {
        EXPECT_TRUE(play.runUntil([&] { return touchable("Car"); }, 20.0f)) << "the car never stopped";
        play.swipe("Car", game::SwipeDirection::up);
        return car().stateIndex;
    }
    // The car comes with its fruits in turn: at most one round of them.
    void uncoverTheFruitOf(int state) {
        for (int stop = 0; stop < static_cast<int>(game::CarControl::IDLE_FRUITS_STATE.size()); ++stop) {
            if (uncoverTheFruit() == state || HasFailure()) {
                return;
            }
            ASSERT_TRUE(play.runUntil([&] { return !touchable("Car"); }, 1.0f)) << "the swipe did not take";
            h.runFor(0.5f);
        }
        ADD_FAILURE() << "the car never brought fruit " << state;
    }
    FindSteps arcadePreqFinds() {
        return {
            {"Hearts",
             [&] {
                 use("Bread", "BoyBird");
                 h.runFor(1.6f);
                 play.tap("Hearts");
             }},
            {"HotDog",
             [&] {
                 play.swipe("Sign", game::SwipeDirection::left);
                 h.runFor(0.6f);
                 play.tap("HotDog");
             }},
            {"Umbrella",
             [&] {
                 use("Wrench", "PipeSpot");
                 h.runFor(2.0f);
                 play.tap("Umbrella");
             }},
            {"ManHole",
             [&] {
                 play.tap("TrafficLight");
                 play.tap("TrafficLight");
                 h.runFor(1.3f); // the ducks off the manhole
                 play.tap("ManHole");
             }},
            {"Box",
             [&] {
                 auto& heli = item<game::HelicopterControl>("HelicopterControl");
                 // Caught as it starts to fall.
                 ASSERT_TRUE(play.runUntil([&] { return !heli.isBoxFalling; }, 4.0f));
                 ASSERT_TRUE(play.runUntil([&] { return heli.isBoxFalling; }, 20.0f));
                 use("Parachute", "Box");
                 h.runFor(0.3f);
                 play.tap("Box");
             }},
            {"Apple",
             [&] {
                 uncoverTheFruitOf(0);
                 play.tap("Apple");
             }},
            {"Hamster",
             [&] {
                 uncoverTheFruitOf(2);
                 use("Carrot", "HamsterAnim");
                 play.tap("Hamster");
             }},
            {"Honey",
             [&] {
                 play.tap("Crane");
                 h.runFor(5.3f); // watered, the bees settle on the flower
                 play.tap("Honey");
             }},
        };
    }
    // Fill comes out and talks with Tolvan; the last line ends the visit with no closing line.
    void talkAtTheDoor() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        EXPECT_FALSE(shown("Door"));
        EXPECT_TRUE(shown("Fill"));
        for (int i = 0; i < game::ItemLast_PreqArcade::EXCHANGES; ++i) {
            ASSERT_TRUE(play.runUntil([&] { return shown("FillCloud"); }, 3.0f)) << "Fill's line " << i + 1;
            ASSERT_TRUE(play.closeCloud("FillCloud"));
            ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f)) << "Tolvan's line " << i + 1;
            ASSERT_TRUE(play.closeSpeech());
        }
    }
};

} // namespace test
