/*
 * Scripts the clock tower square: clockTowerFinds maps each find's name to gestures that bring it
 * out and take it, and takeWaldosTicket plays the goal after the clue activates. Longer finds are
 * split into helpers that change the scene for the next one, so their order matters, above all for
 * the alarm clock. Moving targets are handled by polling positions until a touch would land, not
 * by fixed delays.
 */
#pragma once

#include "locations/part3/clock_tower/ClockTowerBalloonControl.h"
#include "support/LocationFixture.h"

#include <string>

namespace test {

// The clock tower square's walkthrough: its finds and Waldo's ticket, played by gestures.
class ClockTowerSteps : public virtual LocationFixture {
protected:
    FindSteps clockTowerFinds() {
        return {
            {"Lizard", [&] { catchTheLizard(); }},
            {"Spiral", [&] { takeTheSpiral(); }},
            {"Feather",
             [&] {
                 use("Rag", "Eagle");
                 waitUntilShown("Feather");
                 play.tap("Feather");
             }},
            {"Butterfly",
             [&] {
                 // The lid comes off first, then the brush goes into the can. The bell needs
                 // PurpleBrush, which is waited for as an object of its own.
                 play.swipe("PaintLid", game::SwipeDirection::up);
                 h.runFor(0.5f);
                 use("Brush", "PaintCan");
                 ASSERT_TRUE(play.runUntil([&] { return touchable("PurpleBrush"); }, 2.0f));
                 use("PurpleBrush", "Bell");
                 waitUntilShown("Butterfly");
                 play.tap("Butterfly");
             }},
            {"Letter", [&] { knockThePapersOff(); }},
            {"Coin",
             [&] {
                 for (int i = 0; i < 3; ++i) {
                     use("CrumpledPaper" + std::to_string(i), "TrashBin");
                     h.runFor(0.3f);
                 }
                 waitUntilShown("Coin");
                 play.tap("Coin");
             }},
            {"Wrench",
             [&] {
                 // The helper returns once the wrench can be touched, so the tap needs no further
                 // wait.
                 emptyTheToolBox();
                 play.tap("Wrench");
             }},
            {"WoodFigure",
             [&] {
                 use("Log", "Lathe");
                 h.runFor(0.3f);
                 // The chisel is used on LatheWood, not on the log that was dragged to the lathe.
                 use("Chisel", "LatheWood");
                 ASSERT_TRUE(play.runUntil([&] { return touchable("WoodFigure"); }, 5.0f));
                 play.tap("WoodFigure");
             }},
            {"AlarmClock",
             [&] {
                 // The gears are moved twice under the same names: first to the GearSpots, then,
                 // with the clock open, into its ClockSlots. Opening the clock has to come between
                 // the two.
                 gearsUnderTheClock();
                 openTheClock();
                 gearsIntoTheirSlots();
                 ASSERT_TRUE(play.runUntil([&] { return touchable("OpenedClock"); }, 1.0f));
                 play.tap("OpenedClock");
                 waitUntilShown("AlarmClock");
                 play.tap("AlarmClock");
             }},
        };
    }
    void catchTheLizard() {
        // Clickable from the start of its peek, it is seen once it is out of the wall.
        const glm::vec2 out = layout().object("LizardOut").pos;
        // Being touchable is not enough, as the peek is still moving then. The distance test waits
        // until the lizard is within a thousandth of a unit of its LizardOut position.
        ASSERT_TRUE(play.runUntil(
            [&] { return touchable("Lizard") && glm::distance(at("Lizard"), out) < 1e-3f; }, 30.0f));
        play.tap("Lizard");
    }
    // The balloon's spiral over the hook: a click there takes it.
    bool spiralOverTheHook() const {
        // Each axis is tested by itself, which makes a box 0.5 wide and 0.8 high centred on the
        // hook. An offset of (0.2, 0.3) counts as over it, while (0.3, 0) does not.
        const glm::vec2 d = glm::abs(at("BalloonSpiral") - at("SpiralHook"));
        return d.x < 0.25f && d.y < 0.4f;
    }
    void takeTheSpiral() {
        // The limit is one whole flight time plus five seconds, so a wait that starts just after
        // the spiral has passed can still outlast a flight.
        ASSERT_TRUE(play.runUntil([&] { return spiralOverTheHook(); },
                                  game::ClockTowerBalloonControl::FLIGHT_TIME + 5.0f));
        // The tap goes to the hook, which stays the target while the spiral moves over it.
        play.tap("SpiralHook");
    }
    void knockThePapersOff() {
        for (int i = 0; i < 3; ++i) {
            play.swipe("PaperStack", game::SwipeDirection::down);
            h.runFor(0.3f);
        }
        ASSERT_TRUE(play.runUntil([&] { return touchable("Letter"); }, 1.0f));
        play.tap("Letter");
    }
    void emptyTheToolBox() {
        for (int i = 0; i < 2; ++i) {
            play.swipe("ToolBox", game::SwipeDirection::up);
            h.runFor(0.5f);
        }
        ASSERT_TRUE(play.runUntil([&] { return touchable("Wrench"); }, 1.0f));
    }
    void gearsUnderTheClock() {
        // Gear1 lies under a cover, so it is the one gear waited for before the loop moves all
        // three.
        play.swipe("Gear1Cover", game::SwipeDirection::left);
        ASSERT_TRUE(play.runUntil([&] { return touchable("Gear1"); }, 2.0f));
        for (int i = 0; i < 3; ++i) {
            use("Gear" + std::to_string(i), "GearSpot" + std::to_string(i));
            h.runFor(0.4f);
        }
    }
    void openTheClock() {
        play.tap("ClosedClock");
        waitUntilShown("OpenedClock");
        h.runFor(0.2f);
    }
    void gearsIntoTheirSlots() {
        for (int i = 0; i < 3; ++i) {
            use("Gear" + std::to_string(i), "ClockSlot" + std::to_string(i));
            h.runFor(0.4f);
        }
    }
    void takeWaldosTicket() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        // The scope is narrowed before the ticket is touched, so the touches that follow are made
        // under the goal's scope.
        scopeScreenToTheGoal();
        ASSERT_TRUE(play.runUntil([&] { return touchable("Ticket"); }, 2.0f));
        play.tap("Ticket");
        talk("WaldoCloud", 4, false);
        talk("WaldoCloud", 1, false); // after the camera and his head cover: his last word
    }
};

} // namespace test
