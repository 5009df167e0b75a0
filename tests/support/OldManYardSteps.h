/*
 * Plays the yard from its eight finds to the garage. Each find has its own method, and the table
 * binds these to the findables' names through functions that capture the fixture. Timed waits
 * between gestures let an animation finish before the next touch, some of them taken from the
 * game's own durations. The glasses depend on the mole helpers, which read the playing clip to
 * tell which mole can be hit.
 */
#pragma once

#include "locations/part1/old_man_yard/ItemMole_2.h"
#include "locations/part1/old_man_yard/ItemRock.h"
#include "locations/part1/old_man_yard/LawnMowerControl.h"
#include "support/LocationFixture.h"

#include <string>

namespace test {

// The yard's walkthrough: its finds and its ending, played by gestures.
class OldManYardSteps : public virtual LocationFixture {
protected:
    int moles() const { return layout().numbered("Mole"); }
    std::string mole(int i) const { return "Mole" + std::to_string(i); }
    // The mole that is up (or on its way down) and can be whacked, or -1.
    int moleUp() const {
        // Moles are numbered from 0, and the lowest index wins when several are out.
        for (int i = 0; i < moles(); ++i) {
            const std::string clip = clipOf(mole(i));
            const bool out = clip == game::ItemMole_2::SHOW || clip == game::ItemMole_2::HIDE ||
                             clip == game::ItemMole_2::KO;
            // The clip alone is not enough: the mole must also take touches in this frame.
            if (out && touchable(mole(i))) {
                return i;
            }
        }
        return -1;
    }
    int whackAMole() {
        // The predicate writes the index here, so the tap goes to the mole seen in the frame that
        // ended the wait. On a timeout it stays -1, nothing is tapped and the caller gets -1.
        // EXPECT is used because a fatal assertion can't stand in a function that returns a value.
        int up = -1;
        EXPECT_TRUE(play.runUntil([&] { return (up = moleUp()) >= 0; }, 6.0f)) << "no mole comes up";
        if (up >= 0) {
            play.tap(mole(up));
        }
        return up;
    }

    void findMeat() {
        // The order matters: the key opens the door before the lid is touched, and the lid is
        // tapped once before fuel and then meat are dropped on it.
        play.tap("RoofFlap");
        use("BarbecueKey", "BarbecueDoor");
        play.tap("BarbecueLid");
        use("Fuel", "BarbecueLid");
        use("RawMeat", "BarbecueLid");
        waitUntilShown("Meat");
        play.tap("Meat");
    }
    void findWatch() {
        use("SparePart0", "LawnMower");
        use("SparePart1", "LawnMower");
        play.swipe("LawnMower", game::SwipeDirection::left);
        // The mower's own move time plus a tenth of a second, so the swipe back starts after the
        // first move has ended.
        h.runFor(game::LawnMowerControl::MOWER_MOVE_DUR + 0.1f);
        play.swipe("LawnMower", game::SwipeDirection::right);
        h.runFor(game::LawnMowerControl::MOWER_MOVE_DUR + 0.1f);
        play.tap("Watch");
    }
    void findBoomerang() {
        use("DoorKey", "HouseDoor");
        use("LeafBlower", "Leaves");
        // The boomerang is tapped once the leaves are no longer shown.
        ASSERT_TRUE(play.runUntil([&] { return !play.shown("Leaves"); }, 3.0f));
        play.tap("Boomerang");
    }
    void findRing() {
        play.swipe("Rock", game::SwipeDirection::left);
        h.runFor(game::ItemRock::MOVE_DUR + 0.05f);
        play.tap("Ring");
    }
    void findUmbrella() {
        use("FoldedUmbrella", "UmbrellaStand");
        play.doubleTap("Umbrella");
        play.tap("Umbrella");
    }
    void findGnome() {
        play.tap("FenceDoor");
        play.tap("Gnome");
    }
    void findBranch() {
        // The valve is first dragged onto the tap; turning it is a separate touch on ValveClick.
        use("ValveDrag", "Tap");
        play.tap("ValveClick");
        h.runFor(2.6f); // the water flows and the branch grows
        play.tap("Branch");
    }
    void findGlasses() {
        // Keeps the mole of the latest hit, since the third one is tapped again below. A -1 stops
        // the method before it could become a name such as "Mole-1".
        int last = -1;
        for (int hit = 0; hit < 3; ++hit) {
            last = whackAMole();
            ASSERT_GE(last, 0);
        }
        play.tap(mole(last)); // the knocked-out mole holds the glasses
    }
    FindSteps yardFinds() {
        return {
            {"Meat", [&] { findMeat(); }},           {"Watch", [&] { findWatch(); }},
            {"Boomerang", [&] { findBoomerang(); }}, {"Ring", [&] { findRing(); }},
            {"Umbrella", [&] { findUmbrella(); }},   {"Gnome", [&] { findGnome(); }},
            {"Branch", [&] { findBranch(); }},       {"Glasses", [&] { findGlasses(); }},
        };
    }
    // Everything found, the garage door jumps; a swipe raises it and a touch on the garage ends
    // the yard.
    void intoTheGarage() {
        // The clue follows the last find's display, hence that time plus a second of margin.
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        h.runFor(1.2f); // the jump
        play.swipe("Garage", game::SwipeDirection::up);
        h.runFor(0.6f);
        play.tap("Garage");
        ASSERT_TRUE(play.closeSpeech()); // the closing line
    }
};

} // namespace test
