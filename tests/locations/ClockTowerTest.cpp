#include "core/sound/SoundManager.h"
#include "interaction/layout/LocationLayout.h"
#include "locations/part3/clock_tower/ClockTowerBalloonControl.h"
#include "locations/part3/clock_tower/ClockTowerClockControl.h"
#include "locations/part3/clock_tower/ClockTowerClockGear.h"
#include "locations/part3/clock_tower/ClockTowerLizardControl.h"
#include "locations/part3/clock_tower/ClockTowerScene.h"
#include "locations/part3/clock_tower/LastItem_ClockTower.h"
#include "locations/part3/clock_tower/LocClockTower.h"
#include "locations/part3/clock_tower/PaperControl.h"
#include "locations/part3/clock_tower/ToolBoxControl.h"
#include "platform/assets/AssetStore.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "support/ClockTowerSteps.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

using game::LocName;
using game::SwipeDirection;

// The square before the clock tower as the player reaches it, opened from the third part's map.
class ClockTowerTest : public test::ClockTowerSteps {
protected:
    test::FindSteps everything() { return clockTowerFinds(); }
};

TEST_F(ClockTowerTest, WalkthroughToWaldosTicket) {
    playThrough(LocName::ClockTower, test::Visit::first, everything(), [&] { takeWaldosTicket(); });
}

TEST_F(ClockTowerTest, ReplayedFromTheMapToTheMapAgain) {
    playThrough(LocName::ClockTower, test::Visit::replay, everything(), [&] { takeWaldosTicket(); });
}

// Each gear turns the way its driver does not, in its driver's loop times its teeth over the
// driver's: the layout's train, driver 12 teeth at 10 s.
TEST_F(ClockTowerTest, TheTrainRunsOnlyWithEveryGearInItsOwnSlotAtItsTeethsPace) {
    open(LocName::ClockTower, test::Visit::replay);
    startPlay();
    auto& clock = item<game::ClockTowerClockControl>("Controls");
    EXPECT_TRUE(clock.trainFaults().empty());
    gearsUnderTheClock();
    // The case is shut: a gear dropped on it slides back under the clock.
    const glm::vec2 spot = at("Gear0");
    use("Gear0", "ClosedClock");
    h.runFor(0.6f);
    EXPECT_NEAR(glm::distance(at("Gear0"), spot), 0.0f, 1e-3f);
    openTheClock();
    // Two gears swapped keep the train still; the last one put in its own slot starts it at once.
    use("Gear0", "ClockSlot2");
    h.runFor(0.4f);
    use("Gear2", "ClockSlot0");
    h.runFor(0.4f);
    use("Gear1", "ClockSlot1");
    h.runFor(0.4f);
    EXPECT_FALSE(clock.trainRunning());
    EXPECT_FALSE(touchable("OpenedClock"));
    use("Gear2", "GearSpot2"); // taken out, it goes back under the clock
    h.runFor(0.5f);
    use("Gear0", "ClockSlot0");
    h.runFor(0.4f);
    EXPECT_FALSE(clock.trainRunning());
    use("Gear2", "ClockSlot2");
    h.runFor(0.2f);
    ASSERT_TRUE(clock.trainRunning());

    struct Turn {
        const char* gear;
        float seconds;
        float angle;
    };
    const Turn turns[] = {
        {"HeadGear", 10.0f, 359.0f},
        {"Gear0", 10.0f * 24.0f / 12.0f, -359.0f},
        {"Gear1", 20.0f * 8.0f / 24.0f, 359.0f},
        {"Gear2", 10.0f * 16.0f / 12.0f, -359.0f},
    };
    for (const Turn& t : turns) {
        auto& gear = item<game::ClockTowerClockGear>(t.gear);
        EXPECT_NEAR(gear.loopSeconds(), t.seconds, 1e-3f) << t.gear;
        EXPECT_EQ(gear.loopAngle(), t.angle) << t.gear;
    }
    // A running gear is fixed in the train.
    const glm::vec2 fixed = at("Gear1");
    EXPECT_FALSE(touchable("Gear1"));
    play.pointer().dragObject("Gear1", at("GearSpot1"), 10);
    h.runFor(0.5f);
    EXPECT_NEAR(glm::distance(at("Gear1"), fixed), 0.0f, 1e-3f);

    // Closed again, the face ticks through its frames and the clock shows after them.
    const double closedAt = e.time().time();
    play.tap("OpenedClock");
    ASSERT_TRUE(play.runUntil([&] { return shown("AlarmClock"); }, 3.0f));
    const double frames = layout().numbered("ClockFace");
    EXPECT_NEAR(e.time().time() - closedAt, frames * game::ClockTowerClockControl::FRAME_TIME, 0.1);
    EXPECT_TRUE(touchable("AlarmClock"));
    EXPECT_FALSE(shown("Gear0")) << "closed in with the case";
}

TEST_F(ClockTowerTest, TheSpiralIsTakenOnlyWhileTheBalloonPassesTheHook) {
    open(LocName::ClockTower, test::Visit::first);
    startPlay();
    auto& balloon = item<game::ClockTowerBalloonControl>("Controls");
    ASSERT_TRUE(play.runUntil([&] { return !balloon.spiralWithinReach(); }, 70.0f));
    play.tap("SpiralHook");
    EXPECT_FALSE(balloon.spiralTaken());
    EXPECT_FALSE(shown("Spiral"));
    takeTheSpiral();
    EXPECT_TRUE(balloon.spiralTaken());
    EXPECT_FALSE(shown("SpiralHook"));
    EXPECT_FALSE(shown("BalloonSpiral"));
    EXPECT_EQ(storedMask() & 1, 1);
}

// Only the lizard of the three kinds can be clicked, and after the last kind the first comes back.
TEST_F(ClockTowerTest, OnlyTheLizardKindCanBeClickedAndTheKindsComeRoundAgain) {
    open(LocName::ClockTower, test::Visit::replay);
    startPlay();
    auto& wall = item<game::ClockTowerLizardControl>("Controls");
    const int kinds = layout().numbered("LizardKind");
    bool clickableOtherKind = false;
    int lastKind = wall.currentKind();
    bool cameRound = false;
    constexpr float cycle = game::ClockTowerLizardControl::START_DELAY +
                            2 * game::ClockTowerLizardControl::PEEK_MOVE +
                            game::ClockTowerLizardControl::PEEK_STAY;
    for (float t = 0.0f; t < cycle * static_cast<float>(kinds + 1); t += 0.25f) {
        h.runFor(0.25f);
        if (touchable("Lizard") && wall.currentKind() != 1) {
            clickableOtherKind = true;
        }
        if (wall.currentKind() < lastKind) {
            cameRound = true;
        }
        lastKind = wall.currentKind();
    }
    EXPECT_FALSE(clickableOtherKind);
    EXPECT_TRUE(cameRound);
    catchTheLizard();
    EXPECT_TRUE(wall.collected());
}

TEST_F(ClockTowerTest, BrushWaitsForTheLidChiselForTheWoodAndTheCountersSwitchTheirItemsOff) {
    open(LocName::ClockTower, test::Visit::replay);
    startPlay();
    // The can is shut: the brush goes back.
    const glm::vec2 brush = at("Brush");
    use("Brush", "PaintCan");
    h.runFor(0.5f);
    EXPECT_NEAR(glm::distance(at("Brush"), brush), 0.0f, 1e-3f);
    EXPECT_FALSE(shown("PurpleBrush"));

    // Two swipes free the chisel and the wrench; the second switches the box off.
    auto& box = item<game::ToolBoxControl>("Controls");
    play.swipe("ToolBox", SwipeDirection::up);
    h.runFor(0.5f);
    EXPECT_TRUE(touchable("ToolBox"));
    emptyTheToolBox();
    EXPECT_EQ(box.swipes(), 2);
    EXPECT_FALSE(touchable("ToolBox"));
    // No wood on the lathe yet: the chisel goes back.
    const glm::vec2 chisel = at("Chisel");
    ASSERT_FALSE(shown("LatheWood"));
    use("Chisel", "LatheWood");
    h.runFor(0.5f);
    EXPECT_NEAR(glm::distance(at("Chisel"), chisel), 0.0f, 1e-3f);
    EXPECT_FALSE(shown("WoodFigure"));

    auto& papers = item<game::PaperControl>("Controls");
    for (int i = 0; i < 2; ++i) {
        play.swipe("PaperStack", SwipeDirection::down);
        h.runFor(0.3f);
        EXPECT_FALSE(touchable("Letter")) << i;
    }
    play.swipe("PaperStack", SwipeDirection::down);
    h.runFor(0.3f);
    EXPECT_EQ(papers.swipes(), 3);
    EXPECT_TRUE(touchable("Letter"));
    EXPECT_FALSE(touchable("PaperStack"));
}

TEST_F(ClockTowerTest, TheTicketWaitsForItsSlideAndLeavingCutsOffTheOneShots) {
    open(LocName::ClockTower, test::Visit::replay);
    startPlay();
    findInTurn(everything());
    ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
    scopeScreenToTheGoal();
    ASSERT_TRUE(play.runUntil([&] { return shown("BoothDoorOpened"); }, 1.0f));
    h.runFor(0.6f + 0.2f); // the delay and half the slide
    EXPECT_FALSE(touchable("Ticket"));
    int ends = 0;
    item<game::LastItem_ClockTower>("TicketGoal").lastActionCompletedCallback.add([&](bool clue) {
        EXPECT_TRUE(clue);
        ++ends;
    });
    ASSERT_TRUE(play.runUntil([&] { return touchable("Ticket"); }, 0.5f));
    play.tap("Ticket");
    talk("WaldoCloud", 4, false);
    // A long one-shot still ringing as the square is left.
    const plat::Handle<plat::AudioSource> ringing =
        game::SoundManager::PlaySound(location<game::LocClockTower>()->bgMusic->clip, 1.0f);
    ASSERT_TRUE(ringing && ringing->isPlaying());
    talk("WaldoCloud", 1, false);
    EXPECT_EQ(ends, 1);
    endsOnTheMap();
    EXPECT_FALSE(ringing && ringing->isPlaying());
}

// A scene whose gear train loops back on itself and has a gear without teeth: the set-up says so
// and the clock still gives its findable, its gears standing still.
class ClockTowerBadTrainTest : public ClockTowerTest {
protected:
    void booted() override {
        plat::Log::clearRecent();
        std::ifstream in(game::clockTowerLayoutPath());
        nlohmann::json j = nlohmann::json::parse(in);
        j["tunables"]["Gear1_drives"] = {0};
        j["tunables"]["Gear2_teeth"] = 0;
        auto edited = std::make_shared<game::LocationLayout>(game::LocationLayout::fromJson(j, "edited"));
        e.system<plat::AssetStore>().registerPrefab(
            "ClockTower",
            [edited](plat::Engine& en) -> plat::GameObject& { return game::buildClockTower(en, *edited); });
    }
};

TEST_F(ClockTowerBadTrainTest, ALoopedOrToothlessTrainIsLoggedAndStandsStill) {
    open(LocName::ClockTower, test::Visit::first);
    startPlay();
    EXPECT_TRUE(plat::Log::contains("ClockTower gear train: gear 1 is driven twice (by gear 3 again)"));
    EXPECT_TRUE(plat::Log::contains("ClockTower gear train: gear 2 has 0 teeth"));
    EXPECT_EQ(item<game::ClockTowerClockControl>("Controls").trainFaults().size(), 2u);
    gearsUnderTheClock();
    openTheClock();
    gearsIntoTheirSlots();
    ASSERT_TRUE(play.runUntil([&] { return touchable("OpenedClock"); }, 1.0f));
    for (const char* gear : {"HeadGear", "Gear0", "Gear1", "Gear2"}) {
        EXPECT_EQ(item<game::ClockTowerClockGear>(gear).loopSeconds(), 0.0f) << gear;
    }
    play.tap("OpenedClock");
    waitUntilShown("AlarmClock");
    play.tap("AlarmClock");
    EXPECT_EQ(storedMask() & (1 << 8), 1 << 8);
}

} // namespace
