/*
 * Plays the laboratory through gestures and reads the outcome from shown objects, clips, sounds,
 * positions and the saved find mask. Tests open the location, start play, then use tools or swipe,
 * and let time run before they look, since slides, walks and effects take time. Tests about the
 * meter or the dynamite first need the goal active, which the last missing find brings about.
 * Expected places come from the layout, so moving an object there does not break them.
 */
#include "core/progress/DataManager.h"
#include "locations/kit/ScenePieces.h"
#include "locations/part2/laboratory/BellControl.h"
#include "locations/part2/laboratory/CrowbarControl.h"
#include "locations/part2/laboratory/ItemLastLaboratory.h"
#include "locations/part2/laboratory/ItemScissors.h"
#include "locations/part2/laboratory/RadiationCheck.h"
#include "locations/part2/laboratory/RadiationReading.h"
#include "locations/part2/laboratory/RadiationSign.h"
#include "locations/part2/laboratory/TreeControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/LaboratorySteps.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using game::LocName;
using game::SwipeDirection;

// The laboratory as the player reaches it: opened from the part-2 map.
class LaboratoryVisitTest : public test::LaboratorySteps {
protected:
    // Everything but the goat found before: its find activates the goal.
    void openWithOnlyTheGoatLeft() {
        // The mask 0xFF & ~1 is 0xFE: bits 1 to 7 are already found and bit 0, the goat, is open.
        // It is saved before the visit starts, so the goat's find is the one that completes the
        // set.
        open(LocName::Laboratory, test::Visit::first,
             [] { game::DataManager::SaveLocationState(LocName::Laboratory, 0xFF & ~1); });
        startPlay();
        findGoat();
        // The limit is the length of the find's effects plus a second of slack. A failed assertion
        // here leaves this helper but not the test that called it.
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kFoundEffect + kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        h.runFor(1.1f); // the panel's pause before the sign shows
        ASSERT_TRUE(shown("RadSign"));
        scopeScreenTo({"RadiationPanel"});
    }
    const plat::AudioSource& meterSound() const { return item<plat::AudioSource>("RadiationPanel"); }
    std::string meterClip() const {
        const auto& clip = meterSound().clip();
        return clip ? clip->name() : std::string{};
    }
    // Euler angles can come back as 0 to 360, while the reading runs from 90 down to -90. Angles
    // above 180 are folded over: 288 becomes -72, which can be compared with the reading directly.
    float needle() const {
        const float z = object("MeterArrow").transform().localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    // The finger that holds the sign at a world point.
    glm::vec2 fingerFor(glm::vec2 signAt) const { return signAt - glm::vec2(0.0f, kSignRide); }
    glm::vec2 goatHome() const { return layout().object("Goat").pos; }
};

TEST_F(LaboratoryVisitTest, WalkthroughFindsEverythingAndBlowsTheHatchOpen) {
    playThrough(LocName::Laboratory, test::Visit::first, laboratoryFinds(), [&] { blowTheHatch(); });
}

TEST_F(LaboratoryVisitTest, TheCompletedLaboratoryIsPlayedAgainToTheBunker) {
    playThrough(LocName::Laboratory, test::Visit::replay, laboratoryFinds(), [&] { blowTheHatch(); });
}

// The same drag is made twice: first before the goal is active, when the stick must return, then
// after the sign has been placed on the source and the sparks are on.
TEST_F(LaboratoryVisitTest, TheDynamiteWaitsForTheMeterAndFliesOnceOntoTheHatch) {
    open(LocName::Laboratory, test::Visit::first,
         [] { game::DataManager::SaveLocationState(LocName::Laboratory, 0xFF & ~1); });
    startPlay();
    use("Dynamite", "DynamiteSpot");
    h.runFor(0.6f);
    EXPECT_TRUE(shown("Dynamite")) << "no sparks yet: the stick goes back";
    EXPECT_FALSE(shown("DynamiteAnim"));
    EXPECT_LT(glm::length(at("Dynamite") - layout().object("Dynamite").pos), 0.05f);

    findGoat();
    ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kFoundEffect + kLastItemShow + 1.0f));
    scopeScreenToTheGoal();
    h.runFor(1.1f);
    scopeScreenTo({"RadiationPanel"});
    // The sign hangs above the finger by kSignRide, so the drag has to allow for it to bring the
    // sign itself, not the finger, onto the source.
    use("RadSign", "RadSource", kSignRide);
    ASSERT_TRUE(play.runUntil([&] { return !shown("RadiationPanel"); }, 2.0f));
    EXPECT_TRUE(shown("Sparks"));
    scopeScreenToTheGoal();
    use("Dynamite", "DynamiteSpot");
    EXPECT_TRUE(shown("DynamiteAnim")) << "the stick flies";
    EXPECT_FALSE(shown("Dynamite"));
    // Stopping halfway through the flight catches the state between the throw and the explosion:
    // the stick is in the air and the hatch is still closed without a clicker.
    h.runFor(game::ItemLastLaboratory::FLIGHT_DUR * 0.5f);
    EXPECT_TRUE(item<game::ItemLastLaboratory>("LabGoal").isFlying());
    EXPECT_FALSE(shown("BunkerClicker")) << "the closed hatch takes no click in the flight";
    EXPECT_TRUE(shown("BunkerClosed"));
    ASSERT_TRUE(play.runUntil([&] { return shown("BunkerClicker"); }, 4.0f));
    EXPECT_FALSE(shown("BunkerClosed"));
    EXPECT_FALSE(shown("DynamiteAnim"));
    EXPECT_EQ(timesPlayed("labExplosion"), 1);
    play.tap("BunkerClicker");
    EXPECT_FALSE(shown("BunkerClicker")) << "the open bunker is clicked once";
    h.runFor(1.1f);
    const plat::Camera* cam = gm->mainCamera.get();
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(cam->orthographicSize(), layout().tunable("camFocusSize"), 1e-3f);
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 2.0f));
    ASSERT_TRUE(play.closeSpeech());
    endsOnTheMap();
}

TEST_F(LaboratoryVisitTest, TheMeterClicksLouderNearerTheSourceAndAlarmsInsideItsZone) {
    openWithOnlyTheGoatLeft();
    const auto& check = item<game::RadiationCheck>("RadiationPanel");
    const glm::vec2 source = at("RadSource");
    const float maxDist = check.maxDist();
    ASSERT_GT(maxDist, 0.0f) << "the camera's size";
    // Works the expected reading out afresh from where the sign is at each call, so the checks
    // stay right even if the sign is not exactly where the finger was meant to bring it.
    const auto reading = [&] {
        return game::RadiationReading::of(glm::vec3(at("RadSign"), 0.0f), glm::vec3(source, 0.0f), maxDist);
    };
    EXPECT_EQ(meterClip(), "labGeiger");
    EXPECT_NEAR(needle(), reading().needleAngle, 0.05f) << "read at once where the sign waits";
    EXPECT_NEAR(meterSound().volume(), reading().volume, 1e-3f);

    auto& pointer = play.pointer();
    pointer.press(at("RadSign"));
    // Half the range away gives closeness 0.5, so the needle stands near 0 and the volume near 0.5
    // / 0.9, about 0.56. That is why the volume is expected above 0.4 below.
    const glm::vec2 halfway = source + glm::vec2(0.5f * maxDist, 0.0f);
    pointer.moveTo(fingerFor(halfway));
    h.runFor(0.1f);
    pointer.moveTo(fingerFor(halfway) + glm::vec2(0.01f, 0.0f));
    EXPECT_FALSE(reading().inZone);
    EXPECT_NEAR(needle(), reading().needleAngle, 0.05f);
    EXPECT_NEAR(meterSound().volume(), reading().volume, 1e-3f);
    EXPECT_GT(reading().volume, 0.4f);

    // Inside the zone but off the place: the alarm, the blinking light and the wobbling needle.
    const glm::vec2 near = source + glm::vec2(0.4f, 0.0f);
    pointer.moveTo(fingerFor(near));
    h.runFor(0.05f);
    pointer.moveTo(fingerFor(near) + glm::vec2(0.0f, 0.01f));
    // The zone scales with maxDist, which comes from the camera. This stops the test if 0.4 units
    // is no longer close enough, before the alarm checks could fail for that reason.
    ASSERT_TRUE(reading().inZone) << "the sign is " << glm::length(at("RadSign") - source) << " off";
    EXPECT_TRUE(check.isEnteredZone());
    EXPECT_EQ(meterClip(), "labRadiationAlert");
    EXPECT_TRUE(meterSound().loop());
    EXPECT_FLOAT_EQ(meterSound().volume(), 1.0f);
    h.runFor(0.07f);
    const plat::Color blink = item<plat::SpriteRenderer>("MeterLight").color();
    EXPECT_NE(blink, layout().tunableColor("lightColorGreen")) << "the light blinks";

    // Let go there: the blinking and the wobble stop, the alarm goes on.
    pointer.release();
    h.runFor(0.1f);
    EXPECT_FALSE(item<game::RadiationSign>("RadSign").isPlaced());
    EXPECT_EQ(item<plat::SpriteRenderer>("MeterLight").color(), layout().tunableColor("lightColorGreen"));
    // Releasing the sign does not take a new reading, so the zone flag and the alarm clip outlast
    // the drag, even while the sign slides home. The next press is what clears them.
    EXPECT_TRUE(check.isEnteredZone());
    EXPECT_EQ(meterClip(), "labRadiationAlert");
    h.runFor(1.0f); // slid back to its start, far off

    // The next press reads the sign where it is now: out of the zone, the clicks are back.
    pointer.press(at("RadSign"));
    h.runFor(0.05f);
    EXPECT_FALSE(check.isEnteredZone());
    EXPECT_EQ(meterClip(), "labGeiger");
    pointer.release();
    h.runFor(0.5f);
    EXPECT_TRUE(shown("RadiationPanel")) << "not placed, the meter stays open";
}

// Patches are numbered from 0 and the cuts stop one short. With four patches, three cuts uncover
// the bell and Grass3 stays fully opaque, however often the scissors come back.
TEST_F(LaboratoryVisitTest, TheScissorsCutOnceLessThanThereIsGrassThenGoBackUncut) {
    open(LocName::Laboratory);
    startPlay();
    const int patches = layout().numbered("Grass");
    EXPECT_FALSE(touchable("Bell")) << "under the grass";
    findGoat(); // patches - 1 cuts, the bell on the goat: found
    const auto& bell = item<game::BellControl>("BellControl");
    EXPECT_EQ(bell.cuts(), patches - 1);
    h.runFor(kFoundEffect);
    use("Scissors", "GrassSpot");
    EXPECT_FALSE(item<game::ItemScissors>("Scissors").isCutting());
    h.runFor(0.6f);
    EXPECT_EQ(bell.cuts(), patches - 1) << "nothing is left to cut";
    EXPECT_FLOAT_EQ(item<plat::SpriteRenderer>(game::numbered("Grass", patches - 1)).color().a, 1.0f)
        << "the last patch stays";
    EXPECT_TRUE(touchable("Scissors"));
    EXPECT_LT(glm::length(at("Scissors") - layout().object("Scissors").pos), 0.05f) << "back in their place";
}

TEST_F(LaboratoryVisitTest, TheGoatTakesGesturesOnlyWhileItIdles) {
    open(LocName::Laboratory);
    startPlay();
    const float homeX = goatHome().x;
    play.swipe("Goat", SwipeDirection::down);
    h.runFor(0.3f);
    EXPECT_EQ(clipOf("Goat"), "idle_1") << "a swipe down does nothing";
    EXPECT_NEAR(at("Goat").x, homeX, 1e-3f);

    struct Fright {
        std::string gesture;
        std::string clip;
    };
    // The gesture "up" is a swipe and anything else in this table is a double tap. Each round
    // waits for idle_1 before the next, because the goat is not touchable while it is frightened.
    for (const Fright& f : {Fright{"up", "jump"}, Fright{"double", "fear"}}) {
        SCOPED_TRACE(f.gesture);
        if (f.gesture == "up") {
            play.swipe("Goat", SwipeDirection::up);
        } else {
            play.doubleTap("Goat");
        }
        EXPECT_EQ(clipOf("Goat"), f.clip);
        EXPECT_FALSE(touchable("Goat"));
        ASSERT_TRUE(play.runUntil([&] { return clipOf("Goat") == "idle_1"; }, 2.0f));
        EXPECT_TRUE(touchable("Goat")) << "it stands and takes gestures again";
    }

    play.swipe("Goat", SwipeDirection::left);
    EXPECT_EQ(clipOf("Goat"), "walk");
    EXPECT_FALSE(touchable("Goat")) << "a walking goat takes no swipe";
    ASSERT_TRUE(play.runUntil([&] { return clipOf("Goat") == "eat"; }, 3.0f));
    EXPECT_NEAR(at("Goat").x, layout().tunable("goatLeftX"), 0.05f);
    EXPECT_FALSE(touchable("Goat"));
    // The limit covers the rest of the meal and the whole walk back. Idle comes back only once the
    // goat is home, so the position is checked right after.
    ASSERT_TRUE(play.runUntil([&] { return clipOf("Goat") == "idle_1"; }, 6.0f)) << "eats, then walks home";
    EXPECT_NEAR(at("Goat").x, homeX, 0.05f);
    EXPECT_TRUE(touchable("Goat"));
}

TEST_F(LaboratoryVisitTest, LeftSwipesPushTheBoardsAsideOneAfterAnotherAndStartAgain) {
    open(LocName::Laboratory);
    startPlay();
    const int boards = layout().numbered("Board");
    // A board counts as aside when it lies within 0.05 of its own BoardAside marker in the layout,
    // which leaves room for the end of the slide.
    const auto aside = [&](int i) {
        return glm::length(at(game::numbered("Board", i)) -
                           layout().object(game::numbered("BoardAside", i)).pos) < 0.05f;
    };
    // One swipe more than there are boards, to see the wrap. With three boards the swipes leave 0,
    // 1, 2 and then 0 aside, with the others back in place each time.
    for (int swipe = 0; swipe <= boards; ++swipe) {
        SCOPED_TRACE("swipe " + std::to_string(swipe + 1));
        play.swipe("Borders", SwipeDirection::left);
        h.runFor(0.8f);
        for (int i = 0; i < boards; ++i) {
            EXPECT_EQ(aside(i), i == swipe % boards) << "board " << i;
        }
    }
    EXPECT_TRUE(touchable("Grinder")) << "the first board aside again";
    play.swipe("Borders", SwipeDirection::right);
    h.runFor(0.8f);
    EXPECT_FALSE(aside(0));
    EXPECT_FALSE(touchable("Grinder")) << "covered again";
}

TEST_F(LaboratoryVisitTest, TheCrowbarOnABareWindowOrAnOpenDoorChangesNothing) {
    open(LocName::Laboratory);
    startPlay();
    const auto& crowbar = item<game::CrowbarControl>("CrowbarControl");
    findKey();
    h.runFor(kFoundEffect);
    // Counted after the key is found, since freeing the window has already played this sound. Only
    // a sound from the extra pry would change the number.
    const int sounds = timesPlayed("labWoodRemoval");
    const glm::vec2 plank = at("WindowPlank0");
    pry("WindowPlace", 1);
    EXPECT_EQ(crowbar.windowPlanksOff(), layout().numbered("WindowPlank"));
    EXPECT_EQ(timesPlayed("labWoodRemoval"), sounds);
    EXPECT_EQ(at("WindowPlank0"), plank);

    // Takes off every door plank, and the tap then opens the door. The single pry that follows
    // meets a door with nothing left to remove.
    pry("DoorPlace", layout().numbered("DoorPlank"));
    play.tap("DoorClicker");
    pry("DoorPlace", 1);
    EXPECT_FALSE(shown("DoorClicker")) << "the opened door stays open";
    EXPECT_TRUE(touchable("Goggles"));
    // Read just before the tap so that the key's bit is kept in the expected value: the goggles
    // may add bit 2 and nothing else.
    const int mask = storedMask();
    play.tap("Goggles");
    EXPECT_EQ(storedMask(), mask | (1 << 2)) << "the goggles behind the door are found";
}

TEST_F(LaboratoryVisitTest, TheTreeTakesNoFourthClick) {
    open(LocName::Laboratory);
    startPlay();
    for (int i = 0; i < game::TreeControl::SHAKES; ++i) {
        EXPECT_TRUE(touchable("Tree")) << "click " << i + 1;
        play.tap("Tree");
        h.runFor(0.7f);
    }
    EXPECT_FALSE(touchable("Tree"));
    EXPECT_EQ(item<game::TreeControl>("Tree").counter(), game::TreeControl::SHAKES);
    ASSERT_TRUE(play.runUntil([&] { return touchable("Can"); }, 2.0f));
    EXPECT_EQ(timesPlayed("labCanFall"), 1);
    // The extra time gives a second fall the chance to show itself, and lets the tree's clip
    // return to idle.
    h.runFor(2.0f);
    EXPECT_EQ(clipOf("Tree"), "idle");
    EXPECT_EQ(timesPlayed("labCanFall"), 1) << "the can falls once";
}

} // namespace

namespace {

TEST_F(LaboratoryVisitTest, ToolsLetGoOffTheirPlaceOrTooEarlyGoBackAndChangeNothing) {
    open(LocName::Laboratory);
    startPlay();
    const auto& crowbar = item<game::CrowbarControl>("CrowbarControl");
    const auto& bell = item<game::BellControl>("BellControl");
    // One refused drop. The offset is added to the place's position, and unchanged is called after
    // the drop, so it looks at the state the drop left behind.
    struct Drop {
        std::string what;
        std::string tool;
        std::string place;
        glm::vec2 off;
        std::function<bool()> unchanged;
    };
    // The pump is dropped right on its place and is refused for coming too early. The crowbar and
    // the scissors are refused for where they land.
    const std::vector<Drop> drops{
        {"the pump before the flat wheel is down",
         "Pump",
         "WheelSpot",
         {0.0f, 0.0f},
         [&] { return !shown("PompClicker") && !shown("PompAnim"); }},
        {"the crowbar below the door",
         "Crowbar",
         "DoorPlace",
         {1.0f, -2.0f},
         [&] { return crowbar.doorPlanksOff() == 0 && crowbar.windowPlanksOff() == 0; }},
        {"the scissors beside the grass",
         "Scissors",
         "GrassSpot",
         {-2.0f, 1.5f},
         [&] { return bell.cuts() == 0; }},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.what);
        // The finger ends half a unit below the aimed point. For the crowbar, an offset of (1, -2)
        // puts it at (1, -2.5) from the door's place.
        play.dragTo(d.tool, at(d.place) + d.off - glm::vec2(0.0f, 0.5f));
        h.runFor(0.6f);
        EXPECT_TRUE(d.unchanged());
        EXPECT_LT(glm::length(at(d.tool) - layout().object(d.tool).pos), 0.05f) << "back in its place";
        EXPECT_TRUE(shown(d.tool));
    }
    EXPECT_EQ(storedMask(), 0);
}

} // namespace
