#pragma once

#include "support/LocationFixture.h"

#include <string>

namespace test {

// Velmira's house's walkthrough: its finds and the punk's talk over the photo, played by gestures.
class VelmiraHouseSteps : public virtual LocationFixture {
protected:
    FindSteps velmiraHouseFinds() {
        return {
            {"Duck",
             [&] {
                 play.tap("TapHandle");
                 ASSERT_TRUE(play.runUntil([&] { return !play.shown("Stream") && touchable("Duck"); }, 6.0f))
                     << "the tub fills and the duck floats up";
                 play.tap("Duck");
             }},
            {"Milk",
             [&] {
                 play.tap("FridgeHandle");
                 waitUntilShown("FridgeOpened", 3.0f);
                 play.tap("Milk");
             }},
            {"IceCream",
             [&] {
                 play.tap("FreezerClosed");
                 use("IceCreamTub", "BowlSpot");
                 waitUntilShown("IceCream", 1.0f);
                 play.tap("IceCream");
             }},
            {"Vase",
             [&] {
                 use("Banana", "VaseTop1");
                 use("Pear", "VaseTop2");
                 play.swipe("Curtain", game::SwipeDirection::left); // the apple behind it
                 h.runFor(1.1f);
                 use("Apple", "VaseTop3");
                 play.tap("Vase");
             }},
            {"KettleFindable",
             [&] {
                 use("Kettle", "BurnerSpot"); // the free burner
                 h.runFor(1.7f);              // it boils
                 play.tap("KettleFindable");
             }},
            {"Cockroach",
             [&] {
                 use("Ball", "DogSpot"); // the dog runs after it and leaves his bed
                 h.runFor(3.5f);
                 play.swipe("DogBed", game::SwipeDirection::right);
                 h.runFor(0.5f); // the cockroach runs to and fro
                 play.tap("Cockroach");
             }},
        };
    }

    // The punk fetches his broom from the closet, where the photo is; given the photo, he
    // cleans it and talks.
    void showHimThePhoto() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        waitUntilShown("PhotoFrame", 8.0f);
        h.runFor(0.5f);
        use("PhotoFrame", "Punk");
        const TalkLines talk = talkToTheEnd("PunkCloud");
        EXPECT_EQ(talk.sheriff, 4) << "three lines of the talk and the closing line";
        EXPECT_EQ(talk.other, 3);
    }
};

} // namespace test
