#pragma once

#include "support/LocationFixture.h"

#include <string>

namespace test {

// The laboratory's walkthrough: its finds and its ending, played by gestures.
class LaboratorySteps : public virtual LocationFixture {
protected:
    // How far above the finger the sign rides while it is dragged.
    static constexpr float kSignRide = 0.25f;

    // The grass cut twice less than it has patches, the bell on the goat.
    void findGoat() {
        const int cuts = layout().numbered("Grass") - 1;
        for (int i = 0; i < cuts; ++i) {
            use("Scissors", "GrassSpot");
            ASSERT_TRUE(play.runUntil([&] { return touchable("Scissors"); }, 4.0f)) << "cut " << i;
            h.runFor(0.5f); // back in their place
        }
        use("Bell", "Goat");
        play.tap("GoatFindable");
    }
    // The rock rolled off the chest, the saw from behind the first board on the chest: the raven
    // leaves the barrel for the open chest.
    void findBarrel() {
        play.swipe("Rock", game::SwipeDirection::right);
        h.runFor(0.8f);
        play.swipe("Borders", game::SwipeDirection::left);
        h.runFor(0.8f);
        use("Grinder", "Chest");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Barrel"); }, 7.0f))
            << "the raven stays on the barrel";
        play.tap("Barrel");
    }
    // The next board aside: the first goes back.
    void findBattery() {
        play.swipe("Borders", game::SwipeDirection::left);
        h.runFor(0.8f);
        play.tap("Battery");
    }
    void pry(const std::string& place, int planks) {
        for (int i = 0; i < planks; ++i) {
            use("Crowbar", place);
            h.runFor(0.8f); // the plank falls, the crowbar comes back
        }
    }
    void findGoggles() {
        pry("DoorPlace", layout().numbered("DoorPlank"));
        play.tap("DoorClicker");
        play.tap("Goggles");
    }
    void findKey() {
        pry("WindowPlace", layout().numbered("WindowPlank"));
        use("Magnet", "Hole");
        play.tap("Key");
    }
    void findCrown() {
        play.doubleTap("TitleBoard");
        h.runFor(0.8f);
        play.tap("Crown");
    }
    void findCan() {
        for (int i = 0; i < 3; ++i) {
            play.tap("Tree");
            h.runFor(0.7f);
        }
        waitUntilShown("Can", 2.0f);
        play.tap("Can");
    }
    void findWheel() {
        for (int i = 0; i < layout().numbered("RoofBoard"); ++i) {
            play.tap("RoofBoardClicker");
            h.runFor(0.3f);
        }
        h.runFor(0.5f);
        EXPECT_FALSE(shown("PompAnim")) << "the wheel's place is empty until the flat wheel is put there";
        use("FlatWheel", "WheelSpot");
        use("Pump", "PompAnim");
        play.tap("PompClicker");
        waitUntilShown("Wheel", 3.0f);
        play.tap("Wheel");
    }
    FindSteps laboratoryFinds() {
        return {
            {"GoatFindable", [&] { findGoat(); }}, {"Barrel", [&] { findBarrel(); }},
            {"Battery", [&] { findBattery(); }},   {"Goggles", [&] { findGoggles(); }},
            {"Key", [&] { findKey(); }},           {"Crown", [&] { findCrown(); }},
            {"Can", [&] { findCan(); }},           {"Wheel", [&] { findWheel(); }},
        };
    }
    // The meter opened over the scene: the sign taken to the source it points at.
    void placeTheSign() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        h.runFor(1.1f); // the sign shows once the panel is up
        waitUntilShown("RadSign", 3.0f);
        scopeScreenTo({"RadiationPanel"});
        use("RadSign", "RadSource", kSignRide);
        ASSERT_TRUE(play.runUntil([&] { return !shown("RadiationPanel"); }, 2.0f)) << "the meter stays open";
        scopeScreenToTheGoal();
    }
    // Sparks on the fuse: the dynamite by the hatch flies onto it and blows it open; the open
    // bunker clicked, the camera goes down to it.
    void blowTheHatch() {
        placeTheSign();
        use("Dynamite", "DynamiteSpot");
        waitUntilShown("BunkerClicker", 4.0f);
        play.tap("BunkerClicker");
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f)) << "no closing line";
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test
