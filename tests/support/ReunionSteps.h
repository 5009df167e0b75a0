#pragma once

#include "support/LocationFixture.h"
#include "ui/narrative/NarrativeCloud.h"

#include <string>

namespace test {

// The reunion's walkthrough: its finds and the final scene, played by gestures.
class ReunionSteps : public virtual LocationFixture {
protected:
    // The crow flies off the shoe; waited out, as it crosses the garden on its way.
    void chaseTheCrow() {
        play.swipe("Crow", game::SwipeDirection::up);
        ASSERT_TRUE(play.runUntil([&] { return !shown("Crow"); }, 10.0f)) << "the crow never flies away";
    }
    void findShoe() {
        chaseTheCrow();
        use("Brush", "ShoeSpot");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Shoe"); }, 4.0f)) << "the shoe is never scrubbed";
        ASSERT_TRUE(play.runUntil([&] { return !shown("BrushOnTop"); }, 2.0f));
        play.tap("Shoe");
    }
    void knockTheBirdhouseDown() {
        play.tap("BirdhouseOnTree");
        ASSERT_TRUE(play.runUntil([&] { return touchable("BirdhouseOnGround"); }, 2.0f));
    }
    void openTheBirdhouseBoard() {
        play.tap("BirdhouseOnGround");
        waitUntilShown("BirdhouseMiniGame");
        scopeScreenTo({"BirdhouseMiniGame"});
    }
    void findBirdhouse() {
        knockTheBirdhouseDown();
        openTheBirdhouseBoard();
        for (int i = 0; i < 4; ++i) {
            use("HousePart" + std::to_string(i), "HouseSlot" + std::to_string(i));
        }
        ASSERT_TRUE(play.runUntil([&] { return !shown("BirdhouseMiniGame"); }, 1.0f));
        scopeScreenTo({});
        ASSERT_TRUE(play.runUntil([&] { return touchable("Birdhouse"); }, 3.0f));
        play.tap("Birdhouse");
    }
    void fillTheBucket() {
        play.tap("Valve");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Bucket"); }, 3.0f)) << "the bucket never fills";
    }
    void findFlower() {
        fillTheBucket();
        use("Bucket", "FlowerBed");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Flower"); }, 6.0f)) << "the flower never grows";
        play.tap("Flower");
    }
    void digUpTheBone() {
        use("Shovel", "DigSpot");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Bone"); }, 3.0f)) << "the shovel digs up no bone";
    }
    void findYarn() {
        play.swipe("Branch", game::SwipeDirection::right);
        digUpTheBone();
        use("Bone", "DogMouth");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Mouse"); }, 1.0f)) << "the mouse stays hidden";
        use("Mouse", "MouseHole");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Yarn"); }, 1.0f));
        play.tap("Yarn");
    }
    void fuelTheCar() {
        use("Funnel", "CarTank");
        use("JerryCan", "CarTank");
    }
    void findPizza() {
        fuelTheCar();
        ASSERT_TRUE(play.runUntil([&] { return touchable("Pizza"); }, 6.0f)) << "the car never drives off";
        play.tap("Pizza");
    }
    // One plank pulled off by the hammer laid on the boards; the hammer is back in its place.
    void pullAPlank() {
        use("Hammer", "Boards");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Hammer"); }, 3.0f));
        h.runFor(0.6f); // the plank's drop onto the pile
    }
    void findTelescope() {
        for (int i = 0; i < 3; ++i) {
            pullAPlank();
        }
        ASSERT_TRUE(touchable("Telescope"));
        play.tap("Telescope");
    }
    void findWeatherVane() {
        use("Rooster", "VaneTop");
        ASSERT_TRUE(play.runUntil([&] { return touchable("WeatherVane"); }, 1.0f));
        play.tap("WeatherVane");
    }
    FindSteps reunionFinds() {
        return {
            {"Shoe", [&] { findShoe(); }},
            {"Birdhouse", [&] { findBirdhouse(); }},
            {"Flower", [&] { findFlower(); }},
            {"Yarn", [&] { findYarn(); }},
            {"Pizza", [&] { findPizza(); }},
            {"Telescope", [&] { findTelescope(); }},
            {"WeatherVane", [&] { findWeatherVane(); }},
        };
    }

    // The final scene up to the game-over view: the mother comes out and is clicked, Tolvan runs
    // to her and exclaims, she and the sheriff talk, the portals open and the sheriff speaks.
    void upToTheGameOverView() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        ASSERT_TRUE(play.runUntil([&] { return touchable("Mother"); }, 4.0f)) << "the mother never comes out";
        h.runFor(2.4f); // her walk out of the house
        play.tap("Mother");
        ASSERT_TRUE(play.runUntil([&] { return item<game::NarrativeCloud>("TolvanCloud").isOpened(); }, 6.0f))
            << "Tolvan never reaches his mother";
        ASSERT_TRUE(play.closeCloud("TolvanCloud"));
        talk("MomCloud", 4, false);
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 8.0f))
            << "the sheriff has no last word";
        ASSERT_TRUE(play.closeSpeech());
        ASSERT_TRUE(play.runUntil([&] { return touchable("GameOverView"); }, 4.0f)) << "no game-over view";
        // The camera is over the view now: the garden below is off the screen.
        scopeScreenTo({"GameOverView"});
    }
    void theStoryEnds() {
        upToTheGameOverView();
        play.tap("GameOverView");
    }
};

} // namespace test
