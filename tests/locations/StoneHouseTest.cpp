#include "core/progress/DataManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/part3/stone_house/AxeFindable.h"
#include "locations/part3/stone_house/Circle.h"
#include "locations/part3/stone_house/DoorController.h"
#include "locations/part3/stone_house/LocStoneHouse.h"
#include "locations/part3/stone_house/PotControl.h"
#include "locations/part3/stone_house/StoneHouseScene.h"
#include "locations/part3/stone_house/Symbol.h"
#include "locations/part3/stone_house/WhillSpin.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"
#include "support/StoneHouseSteps.h"

namespace {

using game::LocName;
using game::SwipeDirection;

// The stone house as the player reaches it: the story done up to the forest edge, opened from the
// third part's map.
class StoneHouseVisitTest : public test::StoneHouseSteps {
protected:
    test::FindSteps everything() { return stoneHouseFinds(); }
    static constexpr int kAllFound = (1 << 7) - 1;

    static int linesWith(const std::string& text) {
        int n = 0;
        for (const auto& line : plat::Log::recent()) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(StoneHouseVisitTest, WalkthroughToTheOpenDoor) {
    playThrough(LocName::StoneHouse, test::Visit::first, everything(), [&] { openTheDoor(); });
}

TEST_F(StoneHouseVisitTest, ReplayedFromTheMapToTheOpenDoorAgain) {
    playThrough(LocName::StoneHouse, test::Visit::replay, everything(), [&] { openTheDoor(); });
}

// The first visit, started.
class StoneHouseTest : public StoneHouseVisitTest {
protected:
    void SetUp() override {
        open(LocName::StoneHouse);
        startPlay();
    }
};

// The skip leaves the rings at 0 or 180 and opens the door 1.1 s later, once: a touch in between
// turns nothing.
TEST_F(StoneHouseVisitTest, TheDoorRingsSkippedOpenTheDoorOnce) {
    open(LocName::StoneHouse, test::Visit::first,
         [] { game::DataManager::SaveLocationState(LocName::StoneHouse, kAllFound); });
    startPlay(); // the bar's goal card is up at once
    openTheDoorPuzzle();
    plat::Log::clearRecent();
    play.tap("MiniGameSkipButton");
    h.runFor(0.5f);
    for (const char* ring : {"RingOuter", "RingMiddle", "RingInner"}) {
        auto& circle = item<game::Circle>(ring);
        EXPECT_TRUE(circle.currentZRotation() == 0.0f || circle.currentZRotation() == 180.0f) << ring;
        EXPECT_FALSE(circle.canTouch()) << ring;
        play.pointer().tapObject(ring);
    }
    EXPECT_EQ(linesWith("WW__Win"), 0);
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 4.0f));
    EXPECT_EQ(linesWith("WW__Win"), 1);
    EXPECT_TRUE(item<game::DoorController>("Controls").won());
    EXPECT_FALSE(shown("DoorPuzzle"));
    ASSERT_TRUE(play.closeSpeech());
    endsOnTheMap();
}

// Skipped, every tile's turn ends in the check; the symbol still comes to the stone once.
TEST_F(StoneHouseTest, TheSkippedSymbolsPutTheCompassOnTheStoneOnce) {
    play.tap("SymbolStone");
    h.runFor(0.7f);
    scopeScreenTo({"SymbolsPuzzle"});
    play.tap("MiniGameSkipButton");
    ASSERT_TRUE(play.runUntil([&] { return touchable("StoneCompass"); }, 4.0f));
    scopeScreenTo({});
    EXPECT_FALSE(shown("SymbolsPuzzle"));
    EXPECT_FALSE(touchable("SymbolStone"));
    for (int i = 0; i < 4; ++i) {
        auto& tile = item<game::Symbol>("Tile" + std::to_string(i));
        EXPECT_TRUE(tile.IsRightPlaced()) << i;
    }
    h.runFor(0.3f);
    play.tap("StoneCompass");
    EXPECT_EQ(storedMask(), 1 << 3);
}

// The well keeps what its bucket holds until it has come up; up, it counts once; its object is
// usable only at the very top; the rope stretches no further than 1.5.
TEST_F(StoneHouseTest, TheWellBringsUpWhatItHoldsOnceAndOnlyAtTheTop) {
    auto& wheel = item<game::WhillSpin>("WellWheel");
    auto& axe = item<game::AxeFindable>("WellAxe");
    int upCount = 0;
    axe._onItemFound.addListener([&] { ++upCount; });
    plat::GameObject& rope = object("WellRope");
    spin("WellWheel", wellTurn());
    EXPECT_EQ(wheel.currentFindable(), static_cast<game::IFindableFromWell*>(&axe));
    EXPECT_LE(rope.transform().localScale().y, game::WhillSpin::MAX_ROPE_STRETCH + 1e-4f);
    spin("WellWheel", -wellTurn() / 2.0f); // halfway up
    spin("WellWheel", wellTurn());         // and down again: the axe stays in the bucket
    EXPECT_EQ(wheel.currentFindable(), static_cast<game::IFindableFromWell*>(&axe));
    EXPECT_FALSE(axe.IsItemFound());
    spin("WellWheel", -wellTurn());
    EXPECT_TRUE(axe.IsItemFound());
    EXPECT_TRUE(touchable("Axe"));
    spin("WellWheel", 60.0f); // a little down: out of reach
    EXPECT_FALSE(touchable("Axe"));
    spin("WellWheel", -120.0f); // and up again: usable, not found twice
    EXPECT_TRUE(touchable("Axe"));
    EXPECT_EQ(upCount, 1);
}

// Water before the fire is plain water; the fire boils it once the hot pot has come up (2 s);
// the tomato goes in only when it boils.
TEST_F(StoneHouseTest, ThePotBoilsOnlyWithFireAndWaterAndTakesTheTomatoThen) {
    auto& pot = item<game::PotControl>("Controls");
    auto& tomato = item<game::ItemDefDrag_2>("Tomato");
    use("Tomato", "PotSpot");
    h.runFor(0.5f);
    EXPECT_FALSE(tomato.isPlaced());
    pot.OnWaterBucketPlaced();
    EXPECT_EQ(item<plat::SpriteRenderer>("Pot").sprite()->picture, "🥘");
    EXPECT_FALSE(pot.waterBoiled());
    for (const char* crystal : {"RedCrystal", "BlueCrystal"}) {
        item<game::ItemDefDrag_2>(crystal).setIsPlaced(true);
    }
    pot.RegisterCristalPlacing();
    EXPECT_TRUE(pot.fireIsOn());
    h.runFor(1.5f);
    EXPECT_FALSE(pot.waterBoiled()); // the hot pot is still coming up
    ASSERT_TRUE(play.runUntil([&] { return pot.waterBoiled(); }, 1.0f));
    EXPECT_EQ(item<plat::SkeletonAnimation>("PotSteam").currentAnimationName(), "HOT_water");
    use("Tomato", "PotSpot");
    EXPECT_TRUE(shown("Soup"));
    EXPECT_EQ(item<plat::SkeletonAnimation>("PotSteam").currentAnimationName(), "HOT_soup");
}

// Hatless, the gnome shivers at every touch from where he stands; the hat fits only once the rock
// is off his head, and then he keeps still.
TEST_F(StoneHouseTest, TheGnomeShiversUntilHisHatIsOn) {
    plat::GameObject& gnome = object("Gnome");
    const glm::vec3 rest = gnome.transform().localPosition();
    for (int i = 0; i < 2; ++i) {
        play.pointer().tapObject("Gnome");
        h.step();
        EXPECT_TRUE(e.tweens().isTweening(gnome)) << i;
    }
    h.runFor(0.6f);
    EXPECT_LT(glm::length(gnome.transform().localPosition() - rest), 1e-3f);
    auto& hat = item<game::ItemDefDrag_2>("Hat");
    use("Hat", "HatSpot");
    h.runFor(0.5f);
    EXPECT_FALSE(hat.isPlaced());
    play.swipe("HeadRock", SwipeDirection::left);
    h.runFor(1.2f);
    use("Hat", "HatSpot");
    EXPECT_TRUE(hat.isPlaced());
    EXPECT_TRUE(shown("RedCrystal"));
    play.pointer().tapObject("Gnome");
    h.step();
    EXPECT_FALSE(e.tweens().isTweening(gnome));
}

} // namespace
