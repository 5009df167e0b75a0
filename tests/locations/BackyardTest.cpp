#include "core/progress/DataManager.h"
#include "core/run/Findable.h"
#include "core/sound/SoundManager.h"
#include "locations/part1/backyard/ItemBone.h"
#include "locations/part1/backyard/ItemBoyInWindow.h"
#include "locations/part1/backyard/ItemDogAndBone.h"
#include "locations/part1/backyard/ItemGoose.h"
#include "locations/part1/backyard/ItemSquirell.h"
#include "locations/part1/backyard/LocBackyard.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BackyardSteps.h"

namespace {

using game::SwipeDirection;

// The backyard as the player reaches it: the police room done, opened from the default map.
class BackyardVisitTest : public test::BackyardSteps {
protected:
    // The clip last set on the location source, where every backyard sound plays.
    static std::string locationSound() {
        auto* source = game::SoundManager::shared().locationSoundsSource();
        return source && source->clip() ? source->clip()->name() : std::string{};
    }

    test::FindSteps everything() { return backyardFinds(); }
};

// The first visit, started.
class BackyardTest : public BackyardVisitTest {
protected:
    void SetUp() override {
        open(game::LocName::Backyard);
        startPlay();
    }
};

TEST_F(BackyardTest, WalkthroughFindsEverythingByGesturesAndEndsWithTheClue) {
    findInTurn(everything());
    touchTheBoy();
    EXPECT_FALSE(game::DataManager::IsLocationCompleted(game::LocName::Backyard));
    ASSERT_TRUE(play.closeSpeech()); // the closing monologue
    EXPECT_EQ(storedMask(), 127);
    endsOnTheMap();
}

TEST_F(BackyardVisitTest, TheCompletedBackyardIsPlayedAgainToTheBoy) {
    playThrough(game::LocName::Backyard, test::Visit::replay, everything(), [&] { theBoyEndsTheYard(); });
}

// The squirrel hides in the tree until the branch wakes it: none is in sight that ignores a touch.
TEST_F(BackyardTest, TheSquirrelShowsOnlyOnceTheBranchWakesIt) {
    EXPECT_FALSE(shown("SquirrelMoving"));
    EXPECT_FALSE(touchable("Squirrel"));
    wakeSquirrel();
    h.runFor(1.0f);
    EXPECT_TRUE(shown("SquirrelMoving"));
    EXPECT_TRUE(touchable("Squirrel"));
}

// Left before its end and opened again: what was found stays as its find left it (gone from the
// scene, ticked in the bar), and the rest is played to the goal.
TEST_F(BackyardVisitTest, ReenteredBeforeItsEndItsFindsStayGoneAndTheRestIsPlayed) {
    const int before = 0b0011101; // the egg, necklace, squirrel and shoe
    open(game::LocName::Backyard, test::Visit::first,
         [&] { game::DataManager::SaveLocationState(game::LocName::Backyard, before); });
    startPlay();
    EXPECT_FALSE(shown("SquirrelMoving"));
    wakeSquirrel(); // the branch still swings, but what it woke is gone
    h.runFor(1.0f);
    EXPECT_FALSE(shown("SquirrelMoving"));
    for (const char* name : {"Egg", "Necklace", "Squirrel", "Shoe"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(touchable(name));
        EXPECT_EQ(item<game::Findable>(name).transform().localScale(), glm::vec3(0.0f));
        EXPECT_TRUE(item<game::Findable>(name).isFound());
    }
    findInTurn({{"Bone", [&] { findBone(); }}, {"Flower", [&] { findFlower(); }}, {"Letter", [&] {
                                                                                       findLetter();
                                                                                   }}});
    touchTheBoy();
    ASSERT_TRUE(play.closeSpeech());
    EXPECT_EQ(storedMask(), 127);
    endsOnTheMap();
}

// Each findable, once it can be found, is what a player sees where it is touched: the bone in the
// dog's mouth and the necklace under the tipped chair are drawn by those skeletons for them, the
// shoe stands in the opened doorway.
TEST_F(BackyardTest, WhatCanBeFoundIsSeenOnTopWhereItIsTouched) {
    const auto seenAs = play.screen().seenAs;
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"Egg",
         [&] {
             play.tap("WheatBag");
             ASSERT_TRUE(
                 play.runUntil([&] { return item<game::ItemInter>("Egg").gameObject().activeSelf(); }));
         }},
        {"Bone",
         [&] {
             play.swipe("Dog", SwipeDirection::left);
             play.swipe("Dog", SwipeDirection::right);
         }},
        {"Necklace",
         [&] {
             play.doubleTap("Chair");
             h.runFor(0.4f);
         }},
        {"Squirrel",
         [&] {
             wakeSquirrel();
             h.runFor(1.0f);
         }},
        {"Shoe", [&] { play.tap("Door"); }},
        {"Flower",
         [&] {
             play.swipe("Dwarf", SwipeDirection::up);
             h.runFor(0.5f);
         }},
        {"Letter",
         [&] {
             play.swipe("MailBox", SwipeDirection::left);
             h.runFor(0.5f);
         }},
    };
    for (const auto& [name, prepare] : steps) {
        prepare();
        ASSERT_TRUE(touchable(name)) << name;
        EXPECT_EQ(test::touchProblem(h, item<game::ItemInter>(name).gameObject(), seenAs), "") << name;
    }
}

// The pictures drawn for an object's sprite renderer in the last frame.
std::vector<plat::DrawRecord> drawnFor(test::GameHarness& h, const plat::Component& c) {
    h.step();
    std::vector<plat::DrawRecord> out;
    for (const auto& r : h.backend().records()) {
        if (r.owner == c.instanceId() && !r.picture.empty()) {
            out.push_back(r);
        }
    }
    return out;
}

TEST_F(BackyardTest, TheBoneIsInTheDogsMouthUntilItIsTaken) {
    const auto& bone = *item<game::ItemBone>("Bone").sr();
    EXPECT_FALSE(bone.enabled()) << "hidden for the dog to draw, as the game has it";
    auto drawn = drawnFor(h, bone);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].picture, "🦴");
    findBone();
    h.runFor(2.5f); // the found effect has taken it to the bar
    for (const auto& r : drawnFor(h, bone)) {
        EXPECT_LT(r.max.x - r.min.x, 1.0f) << "still drawn in the dog's mouth";
    }
    EXPECT_EQ(clipOf("Dog"), game::ItemDogAndBone::IDLE_NO_BONE);
}

TEST_F(BackyardTest, TheDoorSwingsOpenAboutItsHingeAndShowsTheShoe) {
    const auto& door = *item<game::ItemInter>("Door").gameObject().getComponent<plat::SpriteRenderer>();
    const auto closed = drawnFor(h, door);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].picture, "🚪");
    const auto& shoe = *item<game::ItemInter>("Shoe").gameObject().getComponent<plat::SpriteRenderer>();
    const auto hidden = drawnFor(h, shoe);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_TRUE(closed[0].covers((hidden[0].min + hidden[0].max) * 0.5f)) << "the closed door hides the shoe";
    play.tap("Door");
    const auto open = drawnFor(h, door);
    ASSERT_EQ(open.size(), 1u);
    const float width = closed[0].max.x - closed[0].min.x;
    EXPECT_NEAR(open[0].max.x - open[0].min.x, width, 1.0f);
    EXPECT_NEAR(open[0].min.x, closed[0].max.x, 1.0f) << "turned about its hinge, beside the doorway";
    EXPECT_EQ(test::touchProblem(h, shoe.gameObject()), "");
}

TEST_F(BackyardTest, TheDogGivesUpTheBoneOnTheSecondSwipeOnly) {
    play.tap("Dog");
    EXPECT_EQ(clipOf("Dog"), game::ItemDogAndBone::ANGRY_DOG);
    EXPECT_EQ(locationSound(), "dogAngry");
    h.runFor(1.0f);
    EXPECT_EQ(clipOf("Dog"), game::ItemDogAndBone::IDLE_EATING);

    play.swipe("Dog", SwipeDirection::up);
    EXPECT_EQ(item<game::ItemDogAndBone>("Dog").swipeCounts, 1);
    EXPECT_FALSE(touchable("Bone"));
    EXPECT_EQ(clipOf("Dog"), game::ItemDogAndBone::IDLE_EATING);

    play.swipe("Dog", SwipeDirection::down);
    EXPECT_EQ(clipOf("Dog"), game::ItemDogAndBone::HAPPY);
    EXPECT_EQ(locationSound(), "dogHappy");
    EXPECT_TRUE(item<game::ItemDogAndBone>("Dog").isPlaced());
    EXPECT_TRUE(touchable("Bone"));
    EXPECT_FALSE(touchable("Dog"));
    item<game::ItemDogAndBone>("Dog").clicked(); // a click that still reaches it changes nothing
    EXPECT_EQ(clipOf("Dog"), game::ItemDogAndBone::HAPPY);

    play.tap("Bone");
    EXPECT_EQ(storedMask(), 2);
    EXPECT_EQ(clipOf("Dog"), game::ItemDogAndBone::IDLE_NO_BONE);
}

TEST_F(BackyardTest, TheGooseProtestsUntilFedAndThenIgnoresTouches) {
    play.tap("Goose");
    EXPECT_EQ(clipOf("Goose"), game::ItemGoose::FALSE_CLICK);
    EXPECT_EQ(locationSound(), "gooseWrongClick");
    h.runFor(0.7f);
    EXPECT_EQ(clipOf("Goose"), game::ItemGoose::IDLE);

    play.tap("WheatBag"); // 0.45 s into the 2 s laying
    EXPECT_EQ(locationSound(), "wheatScattered");
    EXPECT_EQ(clipOf("Goose"), game::ItemGoose::BRING_EGG);
    EXPECT_FALSE(touchable("Goose"));
    play.pointer().tapObject("Goose");
    EXPECT_EQ(clipOf("Goose"), game::ItemGoose::BRING_EGG);
    EXPECT_EQ(locationSound(), "wheatScattered");
    EXPECT_FALSE(item<game::ItemInter>("Egg").gameObject().activeSelf());

    h.runFor(0.4f); // past 0.4 of the laying
    EXPECT_EQ(locationSound(), "gooseVoice");
    h.runFor(0.8f); // past 0.8 of it
    EXPECT_EQ(locationSound(), "layingEgg");
    EXPECT_FALSE(item<game::ItemInter>("Egg").gameObject().activeSelf());
    h.runFor(0.4f);
    EXPECT_TRUE(item<game::ItemInter>("Egg").gameObject().activeSelf());
    EXPECT_EQ(clipOf("Goose"), game::ItemGoose::IDLE);
    play.tap("Egg");
    EXPECT_EQ(storedMask(), 1);
    EXPECT_EQ(clipOf("Goose"), game::ItemGoose::IDLE);
}

TEST_F(BackyardTest, TheSquirrelLaughsEveryFiveSecondsUntilCollected) {
    auto& moving = item<plat::SkeletonAnimation>("SquirrelMoving");
    int laughs = 0;
    moving.onStart.add([&](plat::TrackEntry& t) {
        if (t.animationName() == game::ItemSquirell::IDLE) {
            ++laughs;
        }
    });
    EXPECT_FALSE(touchable("Squirrel"));
    h.runFor(6.0f);
    EXPECT_EQ(laughs, 0); // asleep until the branch is swiped

    play.swipe("Branch", SwipeDirection::up); // the wrong way
    EXPECT_FALSE(touchable("Squirrel"));
    wakeSquirrel();
    EXPECT_TRUE(touchable("Squirrel"));
    const int atWake = laughs; // the swipe's pause ends before the first laugh
    h.runFor(0.7f - test::ContentDriver::kPauseAfterTap + 0.05f);
    EXPECT_EQ(laughs, 1);
    EXPECT_EQ(atWake, 0);
    h.runFor(5.0f);
    EXPECT_EQ(laughs, 2);
    h.runFor(5.0f);
    EXPECT_EQ(laughs, 3);

    play.tap("Squirrel");
    EXPECT_EQ(storedMask(), 8);
    EXPECT_FALSE(moving.gameObject().activeSelf());
    h.runFor(11.0f);
    EXPECT_EQ(laughs, 3);
}

TEST_F(BackyardTest, TheWindowTakesTouchesOnlyAfterTheDelay) {
    findInTurn(everything());
    ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
    scopeScreenToTheGoal();
    EXPECT_FALSE(touchable("BoyInWindow"));
    play.pointer().tapObject("BoyInWindow");
    EXPECT_EQ(clipOf("BoyInWindow"), game::ItemBoyInWindow::PASSIVE_ANIM);
    EXPECT_FALSE(item<game::ItemBoyInWindow>("BoyInWindow").isTouchedTheWindow);

    h.runFor(0.5f);
    EXPECT_TRUE(touchable("BoyInWindow"));
    EXPECT_EQ(clipOf("BoyInWindow"), game::ItemBoyInWindow::READY_FOR_INTERACTION_ANIM);
    play.tap("BoyInWindow");
    EXPECT_EQ(clipOf("BoyInWindow"), game::ItemBoyInWindow::AFTER_INTERACTION_ANIM);
    EXPECT_FALSE(touchable("BoyInWindow"));
    EXPECT_TRUE(speech->isOpened()); // the closing line
}

} // namespace
