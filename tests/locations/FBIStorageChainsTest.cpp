#include "locations/part2/fbi_storage/DocsControl.h"
#include "locations/part2/fbi_storage/Gear.h"
#include "locations/part2/fbi_storage/GearGame.h"
#include "locations/part2/fbi_storage/TeabagControl.h"
#include "support/FBIStorageSteps.h"

#include <string>
#include <vector>

namespace {

using game::LocName;
using game::SwipeDirection;

// The chains of the storage as a player can push them: edge cases played by gestures.
class FBIStorageChainsTest : public test::FBIStorageSteps {
protected:
    void SetUp() override {
        open(LocName::FBIStorage);
        startPlay();
    }
    // The lock skipped, the lamp found, the room entered.
    void intoTheRoom() {
        openTheGears();
        play.tap("MiniGameSkipButton");
        waitUntilShown("Lamp", 2.0f);
        h.runFor(1.5f);
        play.tap("Lamp");
        h.runFor(kFoundEffect);
        enterTheRoom();
    }
    // Which of the drawer's documents stands out of it, -1 for none.
    int documentOut() {
        int out = -1;
        for (int i = 0; i < layout().numbered("Doc"); ++i) {
            const std::string doc = "Doc" + std::to_string(i);
            const float rest = layout().object(doc).pos.x;
            if (object(doc).transform().localPosition().x < rest - 0.5f * layout().tunable("moveShiftX")) {
                EXPECT_EQ(out, -1) << "two documents out at once";
                out = i;
            }
        }
        return out;
    }
};

// The lock never starts open, and the gears are drawn in the states they are in: a clockwise
// gear was once drawn mirrored after the shuffle.
TEST_F(FBIStorageChainsTest, TheGearsStartShuffledAndDrawnAsTheyStand) {
    openTheGears();
    const game::GearRules seen = gearsSeen();
    EXPECT_FALSE(seen.isSolved());
    for (int i = 0; i < gearCount(); ++i) {
        EXPECT_EQ(item<game::Gear>("Gear" + std::to_string(i)).currentState(),
                  seen.states()[static_cast<std::size_t>(i)])
            << "gear " << i;
    }
}

TEST_F(FBIStorageChainsTest, AGearClickTurnsItsDependentAndSixBringBothBack) {
    openTheGears();
    const game::GearRules before = gearsSeen();
    play.tap("Gear0");
    h.runFor(0.3f);
    game::GearRules expected = before;
    expected.click(0);
    EXPECT_EQ(gearsSeen().states(), expected.states()) << "gear 0 and the gear it turns moved one step";
    for (int i = 1; i < game::GearRules::STEPS_COUNT; ++i) {
        play.tap("Gear0");
    }
    h.runFor(0.3f);
    EXPECT_EQ(gearsSeen().states(), before.states());
}

TEST_F(FBIStorageChainsTest, TheSolvingClickLightsTheLampAndTheGearsGoStill) {
    openTheGears();
    turnTheGearsHome();
    EXPECT_TRUE(gearsSeen().isSolved());
    waitUntilShown("Lamp", 1.0f);
    EXPECT_FALSE(shown("LampOff"));
    EXPECT_FALSE(shown("MiniGameUI"));
    for (int i = 0; i < gearCount(); ++i) {
        EXPECT_FALSE(touchable("Gear" + std::to_string(i)));
    }
}

TEST_F(FBIStorageChainsTest, ASkipBringsEveryGearHomeAndFinishesOnce) {
    openTheGears();
    play.tap("MiniGameSkipButton");
    h.runFor(0.4f);
    EXPECT_TRUE(gearsSeen().isSolved());
    EXPECT_TRUE(item<game::GearGame>("GearGame").isFinished());
    waitUntilShown("Lamp", 1.0f);
    // A second skip (the overlay is gone by now) finishes nothing again.
    item<game::GearGame>("GearGame").skipGame();
    EXPECT_FALSE(shown("MiniGameUI"));
}

TEST_F(FBIStorageChainsTest, TheClosedDoorIgnoresClicksUntilTheLampIsFound) {
    play.tap("DoorClosed");
    h.runFor(1.5f);
    EXPECT_TRUE(shown("DoorClosed"));
    EXPECT_FALSE(shown("DoorOpened"));
    EXPECT_TRUE(shown("LockOn"));
}

// Down or left pulls the next document out, back and forth through the drawer; up or right
// pushes the one out back in.
TEST_F(FBIStorageChainsTest, TheDrawerVisitsItsDocumentsBackAndForth) {
    intoTheRoom();
    struct Step {
        SwipeDirection swipe;
        int out;
    };
    const std::vector<Step> steps{
        {SwipeDirection::up, -1},  {SwipeDirection::down, 0},   {SwipeDirection::down, 1},
        {SwipeDirection::down, 2}, {SwipeDirection::down, 1},   {SwipeDirection::down, 0},
        {SwipeDirection::left, 1}, {SwipeDirection::right, -1}, {SwipeDirection::left, 1},
        {SwipeDirection::up, -1},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        play.swipe("Drawer", steps[i].swipe);
        h.runFor(0.4f);
        EXPECT_EQ(documentOut(), steps[i].out) << "after swipe " << i;
        EXPECT_EQ(touchable("Photo"), steps[i].out == 1) << "after swipe " << i;
    }
}

// A tool dropped on its place before its chain allows it goes back where it was.
TEST_F(FBIStorageChainsTest, ToolsGoBackWhenDroppedTooEarly) {
    intoTheRoom();
    play.tap("ShelfClosed"); // open: the magnifier cannot show the print on an open door
    struct Case {
        std::string tool;
        std::string place;
        std::string notShown;
    };
    const std::vector<Case> cases{
        {"Crowbar", "Crate", "Gun"},               // the crate still under the table
        {"Knife", "ParcelClosed", "ParcelOpened"}, // the paper roll still on the parcel
        {"Magnifier", "FingerprintSpot", "Fingerprint"},
    };
    for (const Case& c : cases) {
        const glm::vec2 start = at(c.tool);
        use(c.tool, c.place);
        h.runFor(0.6f);
        EXPECT_TRUE(touchable(c.tool)) << c.tool;
        EXPECT_LT(glm::distance(at(c.tool), start), 0.05f) << c.tool << " went back";
        EXPECT_FALSE(touchable(c.notShown)) << c.tool;
    }
}

// Each drop of the mug at the woman is one sip and the mug comes back; a drop elsewhere is none.
// A click on her plays the reaction of the sips so far.
TEST_F(FBIStorageChainsTest, TheWomanSipsOnEachDropAndReactsToClicks) {
    intoTheRoom();
    const auto sips = [&] { return item<game::TeabagControl>("TeabagControl").mugMoveCounter(); };
    const auto clickHer = [&](const std::string& clip) {
        play.tap("Woman");
        EXPECT_EQ(clipOf("Woman"), clip);
        ASSERT_TRUE(play.runUntil([&] { return clipOf("Woman") == "idle"; }, 2.0f));
        h.runFor(0.1f);
    };
    clickHer("click_1");
    use("Mug", "Drawer");
    h.runFor(0.6f);
    EXPECT_EQ(sips(), 0) << "a drop away from her";
    const glm::vec2 home = at("Mug");
    const std::vector<std::string> after{"click_2", "click_3", "click_3"};
    for (int sip = 1; sip <= game::TeabagControl::SIPS; ++sip) {
        ASSERT_TRUE(play.runUntil([&] { return touchable("Mug"); }, 3.0f));
        use("Mug", "Woman");
        EXPECT_EQ(sips(), sip);
        ASSERT_TRUE(play.runUntil([&] { return clipOf("Woman") == "idle"; }, 3.0f));
        h.runFor(0.4f);
        if (sip < game::TeabagControl::SIPS) {
            EXPECT_LT(glm::distance(at("Mug"), home), 0.05f) << "the mug came back";
            EXPECT_EQ(play.pictureOf("Mug"), layout().tunableText("mugSip" + std::to_string(sip)))
                << "it comes back with less tea";
        }
        clickHer(after[static_cast<std::size_t>(sip - 1)]);
    }
    EXPECT_FALSE(shown("Mug")) << "empty, it is the one to tip over";
    play.swipe("MugToSwipe", SwipeDirection::left);
    waitUntilShown("Teabag", 1.0f);
    clickHer("click_end");
}

// The safe takes no click until both shapes are in; leaving the zoom puts its buttons out of reach.
TEST_F(FBIStorageChainsTest, TheSafeWaitsForBothShapesAndTheZoomCanBeLeft) {
    intoTheRoom();
    play.tap("ShelfClosed");
    use("Triangle", "TriangleSlot");
    h.runFor(0.3f);
    EXPECT_FALSE(touchable("Safe")) << "the hexagon is still in the crate";
    play.swipe("Crate", SwipeDirection::right);
    h.runFor(1.0f);
    use("Crowbar", "Crate");
    waitUntilShown("Hexagon", 1.0f);
    use("Hexagon", "HexagonSlot");
    h.runFor(0.3f);
    EXPECT_TRUE(touchable("Safe"));
    EXPECT_FALSE(touchable("SafeBtn0"));
    play.tap("Safe");
    h.runFor(1.1f);
    scopeScreenTo({"Safe", "SafeZoomBg"});
    EXPECT_TRUE(touchable("SafeBtn0"));
    play.click(glm::vec2(80.0f, 650.0f)); // on the dark room, away from the safe
    h.runFor(1.1f);
    scopeScreenTo({});
    EXPECT_FALSE(shown("SafeZoomBg"));
    EXPECT_FALSE(touchable("SafeBtn0"));
    EXPECT_TRUE(touchable("Safe")) << "it can be zoomed onto again";
}

} // namespace
