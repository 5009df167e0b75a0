/*
 * Plays the New Year kitchen from its opening to the couple's last talk, once as a first visit and
 * once as a replay. Both tests give playThrough the same list of finds and the same goal. A find
 * helper makes the player's gestures and runs the clock after those that start an animation, so
 * that the next gesture meets its target ready. The cake takes the longest: its recipe comes from
 * the layout, and the screen scope is narrowed to the mini-game until the mixing is done.
 */
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/new_year/kitchen/CakeMiniGameControl.h"
#include "locations/new_year/kitchen/LocNY_Kitchen.h"
#include "locations/new_year/kitchen/TeapotControl_Kitchen.h"
#include "support/LocationFixture.h"

namespace {

using game::SwipeDirection;

// The New Year kitchen as the player reaches it: opened from the New Year map.
class NYKitchenTest : public test::LocationFixture {
protected:
    // The recipe book's steps, read from the layout the book is drawn from.
    std::vector<std::vector<std::string>> recipe() const {
        // The ingredient names are split at white space, and a step's numbers are indexes into
        // them. A number outside the list makes at() throw instead of reading past the end.
        std::vector<std::string> names;
        std::istringstream in(layout().tunableText("cakeIngredients"));
        for (std::string n; in >> n;) {
            names.push_back(n);
        }
        std::vector<std::vector<std::string>> steps;
        // The RecipeStep objects set the number of steps. Counting stops at the first missing
        // number, so a gap in the numbering would cut the recipe short.
        for (int i = 0; layout().hasObject("RecipeStep" + std::to_string(i)); ++i) {
            steps.emplace_back();
            for (int k : layout().tunableInts("cakeStep" + std::to_string(i))) {
                steps.back().push_back(names.at(static_cast<std::size_t>(k)));
            }
        }
        return steps;
    }
    void mixStep(const std::vector<std::string>& step) {
        for (const std::string& ingredient : step) {
            use(ingredient, "Bowl");
            h.runFor(0.4f);
        }
        play.swipe("Whisk", SwipeDirection::left);
        h.runFor(1.4f);
    }
    // Leaves the scope on CakeGame; findCake widens it again once the plate is on the table.
    void fillTheBasketAndOpenTheCake() {
        for (const char* name : {"Eggs", "Milk", "Butter"}) {
            use(name, std::string("Basket") + name);
            h.runFor(0.5f);
        }
        play.tap("CakeOpener");
        h.runFor(0.2f);
        scopeScreenTo({"CakeGame"});
    }
    void findJam() {
        // The order matters: JamBread is waited for after the knife has been used on the bread,
        // and the jam goes on only when the slice lies in its place.
        use("BasketBread", "BreadBoard");
        h.runFor(0.5f);
        use("Knife", "BreadBoard");
        waitUntilShown("JamBread", 2.0f);
        use("JamBread", "SlicePlace");
        h.runFor(0.5f);
        use("Jam", "JamBread");
        h.runFor(2.6f);
        play.tap("FF_Jam");
    }
    void findCalendar() {
        // One swipe for each Calendar object in the layout, all made on the same swipe area.
        for (int i = 0; layout().hasObject("Calendar" + std::to_string(i)); ++i) {
            play.swipe("CalendarSwipe", SwipeDirection::down);
        }
        play.tap("FindableCalendar");
    }
    void findSlippers() {
        play.swipe("CarpetSwipe", SwipeDirection::right);
        play.swipe("CarpetSwipe", SwipeDirection::right);
        play.tap("FF_Slippers");
    }
    void findCake() {
        fillTheBasketAndOpenTheCake();
        for (const auto& step : recipe()) {
            mixStep(step);
        }
        h.runFor(0.8f); // the plate flies to the table
        scopeScreenTo({});
        play.swipe("OvenDoorDown", SwipeDirection::down);
        use("TablePlate", "OvenShelf");
        h.runFor(2.4f);
        // The door is swiped up with the plate inside and down again 2.2 seconds later, before the
        // cake can be tapped.
        play.swipe("OvenDoorUp", SwipeDirection::up);
        h.runFor(2.2f);
        play.swipe("OvenDoorDown", SwipeDirection::down);
        play.tap("FF_Cake");
    }
    void findCup() {
        use("Teapot", "StovePlace");
        h.runFor(2.2f);
        use("HotTeapot", "CupPlace");
        h.runFor(1.7f);
        play.tap("FindableCup");
    }
    test::FindSteps everything() {
        return {{"FF_Jam", [&] { findJam(); }},
                {"FindableCalendar", [&] { findCalendar(); }},
                {"FF_Slippers", [&] { findSlippers(); }},
                {"FF_Cake", [&] { findCake(); }},
                {"FindableCup", [&] { findCup(); }}};
    }
    // The goal: the couple talk, the fruits of the list are matched, the couple talk again.
    void matchTheShoppingList() {
        h.runFor(kFoundEffect);
        scopeScreenToTheGoal();
        // A failed ASSERT leaves only this helper, not the whole test, so the caller still goes on
        // after it.
        ASSERT_TRUE(play.runUntil([&] { return play.shown("WifeCloud"); }, kLastItemShow + 2.0f));
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(play.closeCloud("WifeCloud"));
            ASSERT_TRUE(play.closeSpeech());
        }
        h.runFor(1.0f);
        for (const char* fruit : {"Apple0", "Apple1", "Orange0", "Orange1", "Pear0", "Pear1"}) {
            play.tap(fruit);
            h.runFor(0.3f);
        }
        h.runFor(1.0f);
        EXPECT_TRUE(play.shown("Check2"));
        // The speakers change places here: before the fruits the wife's cloud closes first in each
        // round, now the other speech does.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(play.closeSpeech());
            ASSERT_TRUE(play.closeCloud("WifeCloud"));
        }
    }
};

TEST_F(NYKitchenTest, Walkthrough) {
    playThrough(game::LocName::NY_Kitchen, test::Visit::first, everything(), [&] { matchTheShoppingList(); });
}

TEST_F(NYKitchenTest, Replay) {
    playThrough(game::LocName::NY_Kitchen, test::Visit::replay, everything(),
                [&] { matchTheShoppingList(); });
}

} // namespace
