/*
 * Plays the prequel laboratory by gestures, from its nine finds to the box that ends it. The finds
 * are lambdas in a list, the flask's being the longest: it sets out the bottles, then pours them
 * in the layout's order. openTheBox runs the ending as a chain in which the code read beside the
 * wires is later typed into the safe, and the safe leads to the crystal. Each close view is put in
 * scope before its objects are touched, and the scope is changed again on leaving it.
 */
#pragma once

#include "locations/prequel/laboratory/ItemLast_PreqLaboratory.h"
#include "support/LocationFixture.h"

#include <string>

namespace test {

// The prequel laboratory's walkthrough: its finds and the box's wires, safe and crystal, played by gestures.
class LaboratoryPreqSteps : public virtual LocationFixture {
protected:
    // The bottles onto the table, the table's close view opened.
    void bringTheBottles() {
        use("RustRemover", "Rust");
        h.runFor(2.2f); // poured, the rust gone
        // The layout sets the count: the loop ends at the first missing number, so bottles must be
        // numbered from 0 without gaps. Bottle2 goes to TableSpot2.
        for (int i = 0; layout().hasObject("Bottle" + std::to_string(i)); ++i) {
            use("Bottle" + std::to_string(i), "TableSpot" + std::to_string(i));
        }
        play.tap("Table");
        scopeScreenTo({"TableView"});
    }
    // Needs the table view open, as bringTheBottles leaves it. The pause lets one pour finish
    // before the next bottle is dragged.
    void pour(int bottle) {
        use("MixBottle" + std::to_string(bottle), "FlaskSpot");
        h.runFor(1.4f);
    }
    // The entries are bottle numbers, not positions: an order of 2, 0, 1 would pour MixBottle2
    // first, then MixBottle0 and MixBottle1.
    void pourInOrder() {
        for (int id : layout().tunableInts("bottleOrder")) {
            pour(id);
        }
    }
    // The lambdas use this fixture's members, so the list is valid only as long as the fixture
    // lives.
    FindSteps laboratoryPreqFinds() {
        return {
            {"Egg",
             [&] {
                 play.swipe("Bird", game::SwipeDirection::up);
                 h.runFor(0.5f); // in the air
                 play.tap("Egg");
             }},
            {"RedDiamond",
             [&] {
                 use("GlassPart1", "GlassFigure");
                 use("GlassPart2", "GlassFigure");
                 h.runFor(0.6f);
                 play.tap("RedDiamond");
             }},
            {"Microscope",
             [&] {
                 use("Key", "CupboardLock");
                 // The rock is swiped aside and given time to move before the door is tapped.
                 play.swipe("RockRight", game::SwipeDirection::right);
                 h.runFor(0.6f);
                 play.tap("DoorRight");
                 play.tap("Microscope");
             }},
            {"Mushroom",
             [&] {
                 play.swipe("RockLeft", game::SwipeDirection::left);
                 h.runFor(0.6f);
                 play.tap("DoorLeft");
                 play.tap("MidShelf");
                 use("Crowbar", "MidShelfSpot");
                 play.tap("Mushroom");
             }},
            {"Worm",
             [&] {
                 play.tap("PaperClosed");
                 use("Tape", "TapeSpot");
                 h.runFor(3.5f); // taped, it stays open
                 play.tap("Worm");
             }},
            {"Snake",
             [&] {
                 play.doubleTap("Eyes");
                 play.doubleTap("Eyes");
                 waitUntilShown("Snake", 2.0f);
                 play.tap("Snake");
             }},
            {"Books",
             [&] {
                 use("Scissors", "TRex");
                 h.runFor(2.7f);
                 play.tap("Books");
             }},
            {"GlassFull",
             [&] {
                 use("Glass", "PlantSpot");
                 h.runFor(1.7f);
                 play.tap("GlassFull");
             }},
            {"FlaskFindable",
             [&] {
                 bringTheBottles();
                 pourInOrder();
                 h.runFor(0.6f);
                 play.tap("FlaskFindable");
                 // The found effect is given its full time before the table view is tapped and the
                 // scope reset.
                 h.runFor(kFoundEffect);
                 play.tap("TableView");
                 scopeScreenTo({});
             }},
        };
    }
    // The index is the wire and the value its target: if entry 0 were 2, Wire0 would be dragged to
    // Target2.
    void connectTheWires() {
        for (std::size_t w = 0; w < game::ItemLast_PreqLaboratory::WIRES_ANSWER.size(); ++w) {
            play.dragTo("Wire" + std::to_string(w),
                        at("Target" + std::to_string(game::ItemLast_PreqLaboratory::WIRES_ANSWER[w])));
        }
    }
    // The code read in the box, entered by taps on the digits.
    void enterTheCode(const std::string& code) {
        for (std::size_t i = 0; i < code.size(); ++i) {
            const std::string name = "SafeBtn" + std::to_string(i);
            // Taps until the button shows the wanted digit, so one already right gets no tap. Ten
            // taps cover a full round of digits; if none matches, the loop still ends and the
            // check in openTheBox reports it.
            for (int c = 0; c < 10 && play.textOf(name + "Digit") != code.substr(i, 1); ++c) {
                play.tap(name);
            }
        }
    }
    void raiseTheCrystal() {
        waitUntilShown("CrystalSwiper", 4.0f);
        play.swipe("CrystalSwiper", game::SwipeDirection::up);
        h.runFor(1.3f);
        play.tap("Crystal");
    }
    // The box's wires, its safe and the crystal it lifts.
    void openTheBox() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        play.tap("Box");
        scopeScreenTo({"WireGameBg"});
        // Read before the wires are joined, because their panel is expected to be gone once the
        // safe shows.
        const std::string code = play.textOf("WiresCode");
        EXPECT_EQ(code, "184");
        connectTheWires();
        waitUntilShown("SafeGameBg", 2.0f);
        EXPECT_FALSE(shown("WireGameBg"));
        scopeScreenTo({"SafeGameBg"});
        enterTheCode(code);
        // Checked at once after typing, since the safe's panel is expected to be hidden 0.6 s
        // later.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(play.textOf("SafeBtn" + std::to_string(i) + "Digit"), code.substr(i, 1));
        }
        h.runFor(0.6f);
        EXPECT_FALSE(shown("SafeGameBg"));
        // The crystal is raised in the scene, not in the safe's panel, so the scope goes back to
        // the goal first.
        scopeScreenToTheGoal();
        raiseTheCrystal();
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f));
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test
