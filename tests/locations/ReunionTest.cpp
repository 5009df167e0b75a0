/*
 * Plays the Reunion location through its scene objects, with simulated touches and simulated time,
 * and checks clips, sounds, positions and stored progress after each step. The first two tests go
 * from the map to the story's end, once as a first visit and once as a replay; the later ones
 * start from a replay and each take up one find or a stretch of the final scene. The fixture adds
 * the replay's stored flags, a count of the location's ends and a wait for a refused tool to
 * return. Order matters throughout: home positions and sound counts are read before the action
 * they are compared with, and an absence is checked only after time has been run for the thing to
 * appear.
 */
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "locations/part3/reunion/LastItem_Reunion.h"
#include "locations/part3/reunion/TelescopeControl.h"
#include "platform/anim/SkeletonAnimation.h"
#include "support/ReunionSteps.h"
#include "ui/dialogs/LirriPromoDialog.h"
#include "ui/map/Map.h"
#include "ui/menus/PackageMenu.h"

#include <string>
#include <vector>

namespace {

using game::DataManager;
using game::LocName;
using game::SwipeDirection;
using Goal = game::Part_3::_13_Reunion::LastItem_Reunion;

class ReunionTest : public test::ReunionSteps {
protected:
    // A replay comes after the story's first end: the next part was announced on the map, and the
    // player has followed the announcement's link, so the part chooser no longer repeats it.
    static void nextPartAnnounced() {
        game::PlayerPrefs::SetInt("is_part_over_dialog_shown_NextPartComing", 1);
        game::PlayerPrefs::SetInt(game::LirriPromoDialog::IS_INITIAL_PROMO_DIALOG_SHOWN, 1);
    }
    void replayStarted() {
        open(LocName::Reunion, test::Visit::replay, [] { nextPartAnnounced(); });
        startPlay();
    }
    // Every find made on a replay, up to the goal's activation.
    void everythingFound() {
        replayStarted();
        findInTurn(reunionFinds());
    }
    // The scene object named "House" carries the goal, so activating it, listening for its end and
    // reading its portals all go through this one component.
    Goal& goal() { return item<Goal>("House"); }
    // How often the goal has reported the location's end so far, from now on.
    int& countEnds() {
        // Call this once in a test and before the end can come: each call adds a further listener
        // to the goal, and two listeners would count one end twice. The returned reference is to
        // the field itself, so the caller's variable follows later ends without another call.
        ends_ = 0;
        goal().lastActionCompletedCallback.add([this](bool clue) {
            EXPECT_TRUE(clue);
            ++ends_;
        });
        return ends_;
    }
    // Waits up to two seconds for the tool to be within 0.001 of home and touchable in the same
    // frame, so a tool that has arrived but can't be picked up again does not pass. The caller
    // must read home before it first moves the tool.
    bool backAtItsPlace(const std::string& tool, glm::vec2 home) {
        return play.runUntil([&] { return glm::distance(at(tool), home) < 1e-3f && touchable(tool); }, 2.0f);
    }

private:
    int ends_ = 0;
};

// From the map through the final scene to what follows the story's end: the map again, where the
// next part is announced, and from its dialog the part chooser.
TEST_F(ReunionTest, WalkthroughFromTheMapThroughTheFinalSceneToThePartsEnd) {
    open(LocName::Reunion, test::Visit::first);
    startPlay();
    findInTurn(reunionFinds());
    theStoryEnds();
    endsOnTheMap();
    // A failed ASSERT inside a helper leaves only that helper. Without this check the test would
    // go on to the map's dialogs after a scene that never finished.
    ASSERT_FALSE(HasFatalFailure());
    // 127 is 1 + 2 + 4 + 8 + 16 + 32 + 64, the seven lowest bits all set; a single missing find
    // would give a smaller number.
    EXPECT_EQ(storedMask(), 127) << "every findable stored as found";
    EXPECT_EQ(timesPlayed("reunionThunder"), 3);
    EXPECT_TRUE(DataManager::IsLocationCompleted(LocName::Reunion));
    // Set by the wait's condition and used after it, so it is declared outside the lambda. The
    // wait asks for a settled dialog, not just an existing one, before its close button is
    // clicked.
    game::LirriPromoDialog* next = nullptr;
    ASSERT_TRUE(play.runUntil(
        [&] {
            next = e.findObjectOfType<game::LirriPromoDialog>();
            return next && next->isSettled();
        },
        15.0f))
        << "the end of the story announces no next part on the map";
    EXPECT_EQ(game::PlayerPrefs::GetInt("is_part_over_dialog_shown_NextPartComing"), 1);
    // The map takes no input while the dialog is up. The replay test expects the opposite, since
    // no dialog comes there.
    EXPECT_FALSE(maps->currentOpenedMap->isInteractionEnabled);
    play.click(test::nodeNamed(next->gameObject(), "CloseButton").gameObject());
    ASSERT_TRUE(play.runUntil([&] { return e.findObjectOfType<game::PackageMenu>() != nullptr; }, 15.0f));
    EXPECT_FALSE(maps->gameObject().activeSelf());
}

TEST_F(ReunionTest, ReplayedFromTheMapToTheMapAgain) {
    open(LocName::Reunion, test::Visit::replay, [] { nextPartAnnounced(); });
    startPlay();
    findInTurn(reunionFinds());
    theStoryEnds();
    endsOnTheMap();
    // Looking for the dialog at once would pass even if it were about to open, so it gets two
    // seconds to turn up first.
    h.runFor(2.0f);
    EXPECT_EQ(e.findObjectOfType<game::LirriPromoDialog>(), nullptr) << "the next part is announced once";
    EXPECT_TRUE(maps->currentOpenedMap->isInteractionEnabled);
}

TEST_F(ReunionTest, TheCrowFliesOnlyOnASwipeAndTheShoeShowsOnlyOnceScrubbed) {
    replayStarted();
    // Read before the brush is first used, as both the refused attempt and its return are measured
    // against this point.
    const glm::vec2 brushHome = at("Brush");
    play.tap("Crow");
    EXPECT_EQ(clipOf("Crow"), "wrong");
    EXPECT_EQ(timesPlayed("reunionCrowCaw"), 1);
    h.runFor(0.7f);
    EXPECT_EQ(clipOf("Crow"), "idle") << "the crow settles again";
    EXPECT_TRUE(touchable("Crow")) << "a click does not send it off";
    use("Brush", "ShoeSpot");
    EXPECT_TRUE(backAtItsPlace("Brush", brushHome)) << "the crow still sits on the shoe";
    EXPECT_FALSE(shown("Shoe"));
    // Down is a wrong direction for the crow, so it must still be there to touch; only the helper
    // after this sends it away.
    play.swipe("Crow", SwipeDirection::down);
    EXPECT_TRUE(touchable("Crow")) << "only its own direction sends it off";
    chaseTheCrow();
    use("Brush", "ShoeSpot");
    h.runFor(1.2f); // down on the shoe and scrubbing
    EXPECT_FALSE(shown("Shoe")) << "the shoe shows before the scrubbing is over";
    ASSERT_TRUE(play.runUntil([&] { return touchable("Shoe"); }, 2.0f));
    // The count covers the whole test, so a scrub played during the refused attempt would show up
    // here as well.
    EXPECT_EQ(timesPlayed("reunionBrushScrub"), 7);
}

TEST_F(ReunionTest, TheBirdhouseIsFinishedOnlyWithItsFourthPartAndKeepsItsPartsAcrossAClose) {
    replayStarted();
    play.doubleTap("BirdhouseOnTree");
    ASSERT_TRUE(play.runUntil([&] { return touchable("BirdhouseOnGround"); }, 2.0f));
    h.runFor(0.6f);
    EXPECT_FALSE(shown("BirdhouseOnTree"));
    EXPECT_EQ(timesPlayed("reunionWoodCrack"), 1);
    openTheBirdhouseBoard();
    // Part and slot share an index, and part 3 is left out on purpose: the board must stay
    // unfinished through the wait, the close and the reopening.
    for (int i = 0; i < 3; ++i) {
        use("HousePart" + std::to_string(i), "HouseSlot" + std::to_string(i));
    }
    h.runFor(2.0f);
    EXPECT_FALSE(shown("Birdhouse")) << "three parts finish no house";
    play.click(glm::vec2(60.0f, 400.0f)); // the dark background beside the board closes it
    EXPECT_FALSE(shown("BirdhouseMiniGame"));
    scopeScreenTo({});
    openTheBirdhouseBoard();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(touchable("HousePart" + std::to_string(i))) << "part " << i << " came out again";
    }
    // One more part completes the house, which shows that the three placed before the close still
    // counted.
    use("HousePart3", "HouseSlot3");
    EXPECT_FALSE(shown("BirdhouseMiniGame"));
    scopeScreenTo({});
    // The house must still be hidden one second after the board closes and be touchable within the
    // next one, so it appears between one and two seconds.
    h.runFor(1.0f); // the shake
    EXPECT_FALSE(shown("Birdhouse"));
    ASSERT_TRUE(play.runUntil([&] { return touchable("Birdhouse"); }, 1.0f));
    EXPECT_FALSE(shown("AssembledHouse"));
    EXPECT_FALSE(shown("BirdhouseOnGround")) << "no pieces are left to open the board again";
}

TEST_F(ReunionTest, TheBucketFilledAtTheTapGrowsTheFlowerAndItsWaterGoesWithIt) {
    replayStarted();
    EXPECT_FALSE(touchable("Bucket")) << "an empty bucket";
    EXPECT_FALSE(shown("BucketStreams"));
    // The water level is read as the height of the water object, so the empty height has to be
    // taken before the tap is used.
    const float empty = at("WaterInBucket").y;
    fillTheBucket();
    EXPECT_GT(at("WaterInBucket").y, empty);
    EXPECT_FALSE(shown("WaterStream"));
    // Held, the water is drawn with the bucket, just above it.
    play.hold("Bucket", 0.1f);
    const auto* bucket = object("Bucket").getComponent<plat::SpriteRenderer>();
    const auto* water = object("WaterInBucket").getComponent<plat::SpriteRenderer>();
    ASSERT_NE(bucket, nullptr);
    ASSERT_NE(water, nullptr);
    h.runFor(0.5f); // back at its place after the hold
    EXPECT_EQ(water->sortingLayerName(), bucket->sortingLayerName());
    // Same layer and an order exactly one higher: if the bucket sits at order 5, the water must be
    // at 6.
    EXPECT_EQ(water->sortingOrder(), bucket->sortingOrder() + 1);
    use("Bucket", "FlowerBed");
    EXPECT_TRUE(shown("BucketStreams"));
    EXPECT_TRUE(shown("PouringBucket"));
    // Two seconds in, the pouring is over but the flower is not yet there; it then has two more
    // seconds to become touchable.
    h.runFor(2.0f);
    EXPECT_FALSE(shown("PouringBucket"));
    EXPECT_FALSE(shown("Flower")) << "the flower grows first";
    ASSERT_TRUE(play.runUntil([&] { return touchable("Flower"); }, 2.0f));
    EXPECT_FALSE(shown("FlowerParts"));
}

TEST_F(ReunionTest, TheMouseWaitsForTheDogsBoneAndGoesIntoItsHoleOnlyWithTheBranchAside) {
    replayStarted();
    EXPECT_FALSE(shown("Mouse"));
    EXPECT_FALSE(shown("Bone"));
    digUpTheBone();
    EXPECT_EQ(clipOf("ShovelDig"), "with bone");
    EXPECT_GE(timesPlayed("reunionShovelDig"), 2) << "a dig sound for each stroke";
    // The number of strokes is not fixed, only that there are at least two. The count so far is
    // kept and compared after 3.5 idle seconds, so one extra dig sound fails the test.
    const int digs = timesPlayed("reunionShovelDig");
    h.runFor(3.5f);
    EXPECT_EQ(timesPlayed("reunionShovelDig"), digs) << "the idle shovel makes no dig sound";
    const glm::vec2 boneHome = at("Bone");
    play.dragTo("Bone", boneHome + glm::vec2(-1.0f, 1.5f)); // dropped nowhere
    EXPECT_TRUE(backAtItsPlace("Bone", boneHome));
    EXPECT_EQ(clipOf("ShovelDig"), "with bone");
    EXPECT_FALSE(shown("Mouse"));
    use("Bone", "DogMouth");
    EXPECT_EQ(clipOf("ShovelDig"), "without bone");
    EXPECT_EQ(clipOf("Dog"), "idle bone eating3");
    ASSERT_TRUE(touchable("Mouse"));
    const glm::vec2 mouseHome = at("Mouse");
    use("Mouse", "MouseHole");
    EXPECT_TRUE(backAtItsPlace("Mouse", mouseHome)) << "the branch still covers the hole";
    EXPECT_FALSE(shown("Yarn"));
    play.swipe("Branch", SwipeDirection::right);
    EXPECT_EQ(clipOf("Branch"), "animation");
    use("Mouse", "MouseHole");
    EXPECT_TRUE(touchable("Yarn"));
    play.tap("Dog");
    EXPECT_EQ(clipOf("Dog"), "touch angry3");
}

TEST_F(ReunionTest, TheJerryCanWaitsForTheFunnelAndIsADecoyOnceItHasPoured) {
    replayStarted();
    const glm::vec2 home = at("JerryCan");
    // Taken before any fuel is poured; after the drive the car's x must be more than 4 units
    // greater than this.
    const glm::vec2 car = at("Car");
    use("JerryCan", "CarTank");
    EXPECT_TRUE(backAtItsPlace("JerryCan", home)) << "no funnel in the tank yet";
    EXPECT_EQ(timesPlayed("reunionFuelPour"), 0);
    fuelTheCar();
    EXPECT_TRUE(shown("FunnelInTank"));
    EXPECT_FALSE(touchable("Pizza"));
    h.runFor(1.6f); // the pour
    EXPECT_TRUE(backAtItsPlace("JerryCan", home)) << "the can goes back after pouring";
    EXPECT_FALSE(shown("FunnelInTank"));
    ASSERT_TRUE(play.runUntil([&] { return touchable("Pizza"); }, 3.0f));
    EXPECT_GT(at("Car").x, car.x + 4.0f) << "the car has driven off";
    EXPECT_EQ(timesPlayed("reunionCarStart"), 1);
    // The second use comes after the car has gone. Both sound counts must stay at 1, so the can
    // returns without pouring or starting the car again.
    use("JerryCan", "CarTank");
    EXPECT_TRUE(backAtItsPlace("JerryCan", home)) << "a decoy always goes back";
    EXPECT_EQ(timesPlayed("reunionFuelPour"), 1);
    EXPECT_EQ(timesPlayed("reunionCarStart"), 1);
}

TEST_F(ReunionTest, TheTelescopeCanBeTakenWithItsLastPlankAndAnotherHammerDoesNothing) {
    replayStarted();
    auto& telescope = item<game::Part_3::_13_Reunion::TelescopeControl>("TelescopeControl");
    // The loop counts planks from 1 while the objects are named from 0. In the first round
    // "Plank0" must move and plankIndex become 1; the telescope is touchable only in the round
    // where plank is 3.
    for (int plank = 1; plank <= 3; ++plank) {
        SCOPED_TRACE("plank " + std::to_string(plank));
        const glm::vec2 on = at("Plank" + std::to_string(plank - 1));
        pullAPlank();
        EXPECT_EQ(telescope.plankIndex, plank);
        EXPECT_GT(glm::distance(at("Plank" + std::to_string(plank - 1)), on), 0.3f) << "the plank is off";
        EXPECT_EQ(touchable("Telescope"), plank == 3);
        EXPECT_FALSE(shown("HammerClaw"));
    }
    EXPECT_EQ(timesPlayed("reunionPlankSlide"), 3);
    // A fourth pull with no plank left: the index stays at 3 and no fourth slide sound is added.
    pullAPlank();
    EXPECT_EQ(telescope.plankIndex, 3);
    EXPECT_EQ(timesPlayed("reunionPlankSlide"), 3);
    EXPECT_FALSE(shown("HammerClaw"));
    EXPECT_TRUE(touchable("Telescope"));
}

TEST_F(ReunionTest, TheRoosterShowsItsOwnPictureOnlyWhileHeld) {
    replayStarted();
    const auto* rooster = object("Rooster").getComponent<plat::SpriteRenderer>();
    ASSERT_NE(rooster, nullptr);
    EXPECT_FALSE(rooster->enabled());
    EXPECT_TRUE(shown("RoosterOnGround"));
    const glm::vec2 home = at("Rooster");
    play.dragTo("Rooster", home + glm::vec2(2.0f, 0.5f));
    EXPECT_TRUE(backAtItsPlace("Rooster", home));
    h.runFor(0.2f);
    EXPECT_FALSE(rooster->enabled());
    EXPECT_TRUE(shown("RoosterOnGround"));
    use("Rooster", "VaneTop");
    // Once placed on the vane neither rooster picture remains, neither the held one nor the one on
    // the ground.
    EXPECT_FALSE(rooster->enabled());
    EXPECT_FALSE(shown("RoosterOnGround"));
    EXPECT_TRUE(touchable("WeatherVane"));
}

// The goal activated while the opening line still shows: the mother waits for its close.
TEST_F(ReunionTest, TheMotherComesOutOnlyOnceTheOpeningLineIsClosed) {
    open(LocName::Reunion, test::Visit::replay, [] { nextPartAnnounced(); });
    // The activation has to fall while the line is open, so the test waits for the line first and
    // calls startPlay() only after the three seconds in which the mother must stay hidden.
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, kLongestArrival));
    goal().activate();
    h.runFor(3.0f);
    EXPECT_FALSE(shown("Mother"));
    startPlay();
    ASSERT_TRUE(play.runUntil([&] { return shown("Mother"); }, 1.0f));
    EXPECT_EQ(clipOf("Mother"), "walking");
}

// Touches and a second activation during the choreography run none of its steps twice, and only
// the click on the game-over view ends the location, once.
TEST_F(ReunionTest, TheFinalSceneRunsOnceWhateverIsTouchedWhileItPlays) {
    everythingFound();
    // Registered before the scene starts, so that an end reported too early would be counted too.
    int& ends = countEnds();
    ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
    scopeScreenToTheGoal();
    ASSERT_TRUE(play.runUntil([&] { return touchable("Mother"); }, 4.0f));
    h.runFor(2.4f);
    play.tap("Mother");
    EXPECT_FALSE(touchable("Mother")) << "her click catcher is off after the first click";
    EXPECT_EQ(clipOf("Mother"), "idle_look_at_us");
    // Her catcher is already off, so the second click is aimed at a point on her body instead of
    // at a touchable object.
    glm::vec2 mother;
    ASSERT_TRUE(test::touchPointOf(object("Mother"), mother));
    play.click(mother); // a second click on her
    goal().activate();  // and a second activation start nothing again
    ASSERT_TRUE(play.runUntil([&] { return item<game::NarrativeCloud>("TolvanCloud").isOpened(); }, 6.0f));
    EXPECT_EQ(clipOf("Mother"), "idle_look_at_us2");
    EXPECT_FALSE(shown("Tolvan"));
    ASSERT_TRUE(play.closeCloud("TolvanCloud"));
    talk("MomCloud", 4, false);
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 8.0f));
    ASSERT_TRUE(play.closeSpeech());
    ASSERT_TRUE(play.runUntil([&] { return touchable("GameOverView"); }, 4.0f));
    scopeScreenTo({"GameOverView"});
    h.runFor(5.0f);
    EXPECT_TRUE(touchable("GameOverView")) << "the game-over view waits for its click";
    EXPECT_TRUE(locationRuns());
    EXPECT_EQ(ends, 0);
    // Two quick clicks, then half a second for a late second report: the count must still be 1.
    play.doubleTap("GameOverView");
    h.runFor(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timesPlayed("reunionThunder"), 3);
    endsOnTheMap();
}

// The portals open one after another in short gaps; each lightning goes a portal time after its
// own portal has opened, the portals stay, and the sheriff speaks the longest gap plus a portal
// time after the last gap.
TEST_F(ReunionTest, ThePortalsOpenInShortGapsTheirLightningsGoAndTheSheriffSpeaksAfterTheLongest) {
    everythingFound();
    ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
    scopeScreenToTheGoal();
    ASSERT_TRUE(play.runUntil([&] { return touchable("Mother"); }, 4.0f));
    h.runFor(2.4f);
    play.tap("Mother");
    ASSERT_TRUE(play.runUntil([&] { return item<game::NarrativeCloud>("TolvanCloud").isOpened(); }, 6.0f));
    ASSERT_TRUE(play.closeCloud("TolvanCloud"));
    talk("MomCloud", 4, false);
    play.stopCheckingScreen(); // stepped frame by frame from here

    const Goal& g = goal();
    const int count = static_cast<int>(g.portals.size());
    ASSERT_EQ(count, 3);
    // Each list holds the first time an event was seen, with -1 for not yet. The size 3 relies on
    // the count asserted just above.
    std::vector<double> shownAt(3, -1.0);
    std::vector<double> openedAt(3, -1.0);
    std::vector<double> goneAt(3, -1.0);
    double speaksAt = -1.0;
    auto now = [&] { return e.time().time(); };
    // The limit of 60 * 20 is 1200 frames, or 20 seconds at 60 frames a second. Each condition
    // records its time once, because it is skipped as soon as the stored value is no longer
    // negative.
    ASSERT_TRUE(h.runUntil(
        [&] {
            for (int i = 0; i < count; ++i) {
                const std::string n = std::to_string(i);
                if (shownAt[i] < 0 && shown("Portal" + n)) {
                    shownAt[i] = now();
                }
                if (openedAt[i] < 0 && clipOf("Portal" + n) == "idle_cyti") {
                    openedAt[i] = now();
                }
                // A lightning is also hidden before its portal shows, so without the shownAt check
                // it would be recorded as gone in the very first frame.
                if (goneAt[i] < 0 && shownAt[i] >= 0 && !shown("Lightning" + n)) {
                    goneAt[i] = now();
                }
            }
            if (speaksAt < 0 && speech->isOpened()) {
                speaksAt = now();
            }
            // The last lightning may outlast the sheriff's first words.
            return speaksAt >= 0 && goneAt[count - 1] >= 0;
        },
        60 * 20));
    // Events are seen only at frame steps, so each recorded time may be up to a frame late; the
    // small extra absorbs rounding. Two frames of slack come to about 0.034 seconds.
    const double frame = 1.0 / 60.0 + 1e-4;
    double longest = 0.0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("portal " + std::to_string(i));
        ASSERT_GE(shownAt[i], 0.0);
        ASSERT_GE(openedAt[i], 0.0);
        ASSERT_GE(goneAt[i], 0.0);
        EXPECT_NEAR(goneAt[i] - openedAt[i], g.portalDuration, 2 * frame);
        // The first portal has no predecessor to measure a gap from. The limits 0.2 and 0.35 are
        // the range PortalTimings gives for a portal time of one second; at two seconds the upper
        // limit would be 0.7, so a changed portalDuration needs new limits here.
        if (i > 0) {
            const double gap = shownAt[i] - shownAt[i - 1];
            EXPECT_GE(gap, 0.2 - frame);
            EXPECT_LE(gap, 0.35 + frame);
            longest = std::max(longest, gap);
        }
    }
    // The last gap is drawn too, after the last portal: the longest of all four draws may be it.
    const double afterLast = speaksAt - shownAt[2];
    // The wait is the last gap plus the longest gap plus the portal time. With measured gaps of
    // 0.25 and 0.30 and a portal time of 1, the least is 0.2 + 0.30 + 1 = 1.5 seconds and the most
    // 0.35 + 0.35 + 1 = 1.7, each widened by two frames. The inner max keeps the lower limit from
    // sinking when a gap was measured slightly short.
    EXPECT_GE(afterLast, 0.2 + std::max(longest, 0.2) + g.portalDuration - 2 * frame);
    EXPECT_LE(afterLast, 0.35 + 0.35 + g.portalDuration + 2 * frame);
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(shown("Portal" + std::to_string(i))) << "the portals stay open";
    }
}

} // namespace
