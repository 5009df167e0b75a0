#pragma once

#include "locations/part3/secret_stairs/DungeonStampControl.h"
#include "locations/part3/secret_stairs/StarirsWoodMiniGame.h"
#include "support/LocationFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace test {

// The secret stairs' walkthrough: their finds and the wood cut for the door, played by gestures.
class SecretStairsSteps : public virtual LocationFixture {
protected:
    // Seconds of one cut of the saw and of the laying of a finished piece with a fresh plank.
    static constexpr float kCut = game::StarirsWoodMiniGame::CUT_TIME + 0.1f;
    static constexpr float kLayAndBringIn = game::StarirsWoodMiniGame::LAY_TIME +
                                            game::StarirsWoodMiniGame::BRING_IN_TIME +
                                            game::StarirsWoodMiniGame::CARRIAGE_BACK_TIME + 0.2f;

    FindSteps secretStairsFinds() {
        return {
            {"Deer",
             [&] {
                 use("HornRight", "DeerHornRightOn");
                 h.runFor(0.4f);
                 use("HornLeft", "DeerHornLeftOn");
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Deer"); }, 1.0f));
                 play.tap("Deer");
             }},
            {"Quiver",
             [&] {
                 for (int i = 0; i < 3; ++i) {
                     use("Arrow" + std::to_string(i), "Quiver");
                     h.runFor(0.4f);
                 }
                 ASSERT_TRUE(touchable("Quiver"));
                 play.tap("Quiver");
             }},
            {"Crystal",
             [&] {
                 pullTheBand(1.3f);
                 waitUntilShown("Crystal", 2.0f);
                 play.tap("Crystal");
             }},
            {"Shape",
             [&] {
                 turnUntilTheShapeSits();
                 play.tap("RotatingShape");
             }},
            {"Pouch",
             [&] {
                 use("Knife", "RopeKnot");
                 ASSERT_TRUE(play.runUntil([&] { return touchable("GreenBag"); }, 1.5f));
                 play.swipe("GreenBag", game::SwipeDirection::down);
                 EXPECT_FALSE(touchable("RedBag")); // only one bag falls
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Pouch"); }, 2.0f));
                 h.runFor(0.2f);
                 play.tap("Pouch");
             }},
            {"Letter",
             [&] {
                 use("Spoon", "SwipedSpoon");
                 ASSERT_TRUE(play.runUntil(
                     [&] { return item<game::DungeonStampControl>("Controls").canStamp(); }, 2.5f));
                 use("Stamp", "StampOnLetter");
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Letter"); }, 1.5f));
                 play.tap("Letter");
             }},
        };
    }

    // A pull straight down from the middle of the band.
    void pullTheBand(float pull) {
        const glm::vec2 from = play.pointer().centreOf("RubberBand");
        play.dragTo("RubberBand", from - glm::vec2(0.0f, pull));
    }

    // A finger going round the wheel on the side away from the shape, clockwise by degrees.
    void turnWheel(float degrees) {
        const glm::vec2 centre = at("Wheel");
        const glm::vec2 shape = at("RotatingShape") - centre;
        const float start = std::atan2(shape.y, shape.x) + glm::radians(180.0f);
        constexpr float r = 0.45f;
        const int steps = static_cast<int>(std::ceil(std::abs(degrees) / 5.0f));
        std::vector<glm::vec2> path;
        for (int i = 0; i <= steps; ++i) {
            const float a = start - glm::radians(degrees) * static_cast<float>(i) / static_cast<float>(steps);
            path.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
        }
        play.pointer().dragPath(path, 1);
        h.step();
    }
    float shapeToSocket() const { return glm::distance(at("RotatingShape"), at("ShapeSpot")); }
    // Close enough that the two shapes' bounds meet.
    bool shapeSits() const { return shapeToSocket() < 0.3f; }
    // Arcs of the finger round the wheel, the other way if the first takes the shape away.
    void turnUntilTheShapeSits() {
        float way = 1.0f;
        for (int i = 0; i < 40 && !shapeSits(); ++i) {
            const float before = shapeToSocket();
            turnWheel(way * 30.0f);
            if (i == 0 && shapeToSocket() > before) {
                way = -way;
            }
        }
        ASSERT_TRUE(shapeSits()) << "the shape never reaches its socket";
    }

    void openTheTable() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        ASSERT_TRUE(play.runUntil([&] { return touchable("WoodTable"); }, 2.0f));
        h.runFor(1.5f); // the table's saw slides to draw the eye
        play.tap("WoodTable");
        waitUntilShown("WoodMiniGame");
        scopeScreenTo({"WoodMiniGame"});
    }
    void cutWith(int form) {
        use("MetalForm" + std::to_string(form), "CuttingSlot");
        h.runFor(kCut);
    }
    // The three figures drawn on the paper: the window (forms 0 and 1), the diamond and the ring
    // (2 and 3), and the half disc with both (0, 2 and 3).
    void cutTheFigures() {
        for (const std::vector<int>& figure : {std::vector<int>{0, 1}, {2, 3}, {0, 2, 3}}) {
            for (int form : figure) {
                cutWith(form);
            }
            h.runFor(kLayAndBringIn);
        }
    }
    void throughTheDoor() {
        waitUntilShown("WoodPiece");
        scopeScreenToTheGoal();
        use("WoodPiece", "DoorLock");
        ASSERT_TRUE(play.runUntil([&] { return touchable("DoorHandle"); }, 1.0f));
        play.tap("DoorHandle");
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f));
        ASSERT_TRUE(play.closeSpeech());
    }
    void openTheWoodDoor() {
        openTheTable();
        cutTheFigures();
        EXPECT_TRUE(item<game::StarirsWoodMiniGame>("WoodMiniGame").isWon());
        throughTheDoor();
    }
};

} // namespace test
