#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/part3/stone_house/Circle.h"
#include "locations/part3/stone_house/DoorController.h"
#include "locations/part3/stone_house/LocStoneHouse.h"
#include "locations/part3/stone_house/PotControl.h"
#include "locations/part3/stone_house/StoneHouseScene.h"
#include "locations/part3/stone_house/WhillSpin.h"
#include "locations/PartThreeFixture.h"
#include "platform/physics/Collider2D.h"
#include "support/FindInTurn.h"

#include <cmath>

namespace {

using game::LocName;
using game::SwipeDirection;

class StoneHouseTest : public test::PartThreeFixture<game::LocStoneHouse> {
protected:
    void SetUp() override { open(LocName::StoneHouse, game::stoneHouseLayoutPath()); }
    int found() const { return PartThreeFixture::found(LocName::StoneHouse); }
    // The finger's arc that lets the rope all the way down, and a little more: the wheel measures
    // the finger's turn seen from the camera, a fraction of the turn on screen.
    float wellTurn() {
        auto& wheel = item<game::WhillSpin>("WellWheel");
        const float z = gm->mainCamera->transform().position().z - wheel.transform().position().z;
        const float perDegree = game::ItemDefSpin::signedAngle(
            {kFinger, 0.0f, z},
            {kFinger * std::cos(glm::radians(1.0f)), kFinger * std::sin(glm::radians(1.0f)), z},
            {0.0f, 0.0f, 1.0f});
        return wheel.RotateLapAmount * 360.0f / (wheel.SpeenSpeed * perDegree) + 40.0f;
    }
    static constexpr float kFinger = 0.55f;
    // A finger going round the wheel: positive degrees counter-clockwise.
    void spin(const std::string& wheel, float degrees) {
        const glm::vec2 centre = at(wheel);
        const float r = kFinger;
        const int steps = static_cast<int>(std::ceil(std::abs(degrees) / 6.0f));
        std::vector<glm::vec2> path;
        for (int i = 0; i <= steps; ++i) {
            const float a = glm::radians(90.0f + degrees * static_cast<float>(i) / static_cast<float>(steps));
            path.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
        }
        play.pointer().dragPath(path, 1);
        h.step();
    }
    // Lowers the bucket to the bottom and brings it up again.
    void wellRound() {
        auto& wheel = item<game::WhillSpin>("WellWheel");
        spin("WellWheel", wellTurn());
        EXPECT_GE(wheel.LapsComplete(), wheel.RotateLapAmount); // down at the bottom, and no further
        spin("WellWheel", -wellTurn());
        EXPECT_LE(wheel.LapsComplete(), 0.0f);
        h.runFor(0.3f);
    }

    void findChick() {
        for (int i = 0; i < 2; ++i) {
            play.swipe("Egg", SwipeDirection::down);
            h.runFor(0.8f);
        }
        ASSERT_TRUE(shown("Chick"));
        play.tap("Chick");
    }
    void findSkull() {
        for (int i = 0; i < 3; ++i) {
            play.swipe("LeafPile", SwipeDirection::left);
            h.runFor(0.4f);
        }
        play.tap("Skull");
    }
    void findFlag() {
        play.tap("FlagRope");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Flag"); }, 2.0f));
        play.tap("Flag");
    }
    void findCompass() {
        play.tap("SymbolStone");
        h.runFor(0.7f);
        for (auto [tile, turns] :
             {std::pair{"Tile0", 1}, std::pair{"Tile1", 2}, std::pair{"Tile2", 2}, std::pair{"Tile3", 4}}) {
            for (int i = 0; i < turns; ++i) {
                play.tap(tile);
                h.runFor(0.5f);
            }
        }
        ASSERT_TRUE(play.runUntil([&] { return touchable("StoneCompass"); }, 3.0f));
        play.tap("StoneCompass");
    }
    void findLantern() {
        use("Hammer", "RockPileSpot");
        ASSERT_TRUE(play.runUntil([&] { return shown("Lantern"); }, 4.0f));
        play.tap("Lantern");
    }
    void findBoot() {
        wellRound(); // the axe in its log
        ASSERT_TRUE(touchable("Axe"));
        use("Axe", "Crate");
        ASSERT_TRUE(shown("BlueCrystal"));
        wellRound(); // a bucket of water
        ASSERT_TRUE(touchable("WaterBucketFull"));
        use("WaterBucketFull", "PotSpot");
        EXPECT_TRUE(item<game::PotControl>("Controls").waterIsInPot());
        wellRound(); // the rubbish, thrown out by itself
        ASSERT_TRUE(play.runUntil([&] { return shown("Boot"); }, 5.0f));
        play.tap("Boot");
    }
    void findSoup() {
        play.swipe("HeadRock", SwipeDirection::left);
        h.runFor(1.2f);
        use("Hat", "HatSpot");
        ASSERT_TRUE(shown("RedCrystal"));
        use("RedCrystal", "CrystalSpotRed");
        use("BlueCrystal", "CrystalSpotBlue");
        auto& pot = item<game::PotControl>("Controls");
        ASSERT_TRUE(play.runUntil([&] { return pot.waterBoiled(); }, 3.0f));
        use("Tomato", "PotSpot");
        ASSERT_TRUE(shown("Soup"));
        play.tap("Soup");
    }
};

TEST_F(StoneHouseTest, WalkthroughToTheOpenDoor) {
    startSearch();
    const test::FindSteps steps{
        {"Chick", [&] { findChick(); }},     {"Skull", [&] { findSkull(); }},
        {"Flag", [&] { findFlag(); }},       {"StoneCompass", [&] { findCompass(); }},
        {"Lantern", [&] { findLantern(); }}, {"Boot", [&] { findBoot(); }},
        {"Soup", [&] { findSoup(); }},
    };
    test::ScreenCheckOptions screen;
    screen.seenAs = test::seenAsIn(game::stoneHouseLayoutPath());
    EXPECT_SCREEN_OK(h, screen);
    test::findInTurn(
        h, steps, [&] { return found(); }, screen);
    ASSERT_TRUE(play.runUntil([&] { return clue; }, kLastItemShow + 1.0f));
    ASSERT_TRUE(play.runUntil([&] { return touchable("Door"); }, 1.0f));
    play.tap("Door");
    ASSERT_TRUE(play.runUntil([&] { return shown("DoorPuzzle"); }, 3.0f));
    h.runFor(0.5f); // the cover over the camera's cut clears
    for (auto [ring, turns] :
         {std::pair{"RingOuter", 2}, std::pair{"RingMiddle", 1}, std::pair{"RingInner", 1}}) {
        for (int i = 0; i < turns; ++i) {
            play.tap(ring);
            h.runFor(0.6f);
        }
    }
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 4.0f));
    EXPECT_TRUE(shown("DoorOpen"));
    endsOnTheMap(LocName::StoneHouse);
}

} // namespace
