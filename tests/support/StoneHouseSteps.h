#pragma once

#include "support/LocationFixture.h"

#include <string>

namespace test {

// The stone house's walkthrough: its finds and the door's rings, played by gestures.
class StoneHouseSteps : public virtual LocationFixture {
protected:
    void openTheDoorPuzzle() {
        ASSERT_TRUE(play.runUntil([&] { return touchable("Door"); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        play.tap("Door");
        ASSERT_TRUE(play.runUntil([&] { return shown("DoorPuzzle"); }, 3.0f));
        h.runFor(0.5f); // the cover over the camera's cut clears
        scopeScreenTo({"DoorPuzzle"});
    }
    // The rings turned to their places; the door opens and the sheriff speaks.
    void openTheDoor() {
        openTheDoorPuzzle();
        for (auto [ring, turns] :
             {std::pair{"RingOuter", 2}, std::pair{"RingMiddle", 1}, std::pair{"RingInner", 1}}) {
            for (int i = 0; i < turns; ++i) {
                play.tap(ring);
                h.runFor(0.6f);
            }
        }
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 4.0f));
        EXPECT_TRUE(play.shown("DoorOpen"));
        ASSERT_TRUE(play.closeSpeech());
    }
    // The finger's arc that lets the rope all the way down, and a little more.
    float wellTurn() { return lapsArc("WellWheel", kFinger); }
    static constexpr float kFinger = 0.55f;
    // A finger going round the wheel: positive degrees counter-clockwise.
    void spin(const std::string& wheel, float degrees) { spinRound(wheel, degrees, kFinger); }
    // Lowers the bucket to the bottom and brings it up again.
    void wellRound() {
        spin("WellWheel", wellTurn());
        spin("WellWheel", -wellTurn());
        h.runFor(0.3f);
    }

    FindSteps stoneHouseFinds() {
        return {
            {"Chick",
             [&] {
                 for (int i = 0; i < 2; ++i) {
                     play.swipe("Egg", game::SwipeDirection::down);
                     h.runFor(0.8f);
                 }
                 waitUntilShown("Chick");
                 play.tap("Chick");
             }},
            {"Skull",
             [&] {
                 for (int i = 0; i < 3; ++i) {
                     play.swipe("LeafPile", game::SwipeDirection::left);
                     h.runFor(0.4f);
                 }
                 play.tap("Skull");
             }},
            {"Flag",
             [&] {
                 play.tap("FlagRope");
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Flag"); }, 2.0f));
                 play.tap("Flag");
             }},
            {"StoneCompass",
             [&] {
                 play.tap("SymbolStone");
                 h.runFor(0.7f);
                 scopeScreenTo({"SymbolsPuzzle"});
                 for (auto [tile, turns] : {std::pair{"Tile0", 1}, std::pair{"Tile1", 2},
                                            std::pair{"Tile2", 2}, std::pair{"Tile3", 4}}) {
                     for (int i = 0; i < turns; ++i) {
                         play.tap(tile);
                         h.runFor(0.5f);
                     }
                 }
                 ASSERT_TRUE(play.runUntil([&] { return touchable("StoneCompass"); }, 3.0f));
                 scopeScreenTo({});
                 play.tap("StoneCompass");
             }},
            {"Lantern",
             [&] {
                 use("Hammer", "RockPileSpot");
                 waitUntilShown("Lantern", 4.0f);
                 play.tap("Lantern");
             }},
            {"Boot",
             [&] {
                 wellRound(); // the axe in its log
                 use("Axe", "Crate");
                 waitUntilShown("BlueCrystal");
                 wellRound(); // a bucket of water
                 use("WaterBucketFull", "PotSpot");
                 EXPECT_EQ(play.pictureOf("Pot"), "🥘");
                 wellRound(); // the rubbish, thrown out by itself
                 waitUntilShown("Boot");
                 play.tap("Boot");
             }},
            {"Soup",
             [&] {
                 play.swipe("HeadRock", game::SwipeDirection::left);
                 h.runFor(1.2f);
                 use("Hat", "HatSpot");
                 waitUntilShown("RedCrystal");
                 use("RedCrystal", "CrystalSpotRed");
                 use("BlueCrystal", "CrystalSpotBlue");
                 ASSERT_TRUE(play.runUntil([&] { return clipOf("PotSteam") == "HOT_water"; }, 3.0f));
                 use("Tomato", "PotSpot");
                 waitUntilShown("Soup");
                 play.tap("Soup");
             }},
        };
    }
};

} // namespace test
