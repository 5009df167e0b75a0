#include "locations/part2/interrogation/ItemLastInterrogation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "support/LocationFixture.h"

namespace {

using game::ItemLastInterrogation;
using game::LocName;
using game::SwipeDirection;

// The interrogation room as the player reaches it: opened from the part-2 map.
class InterrogationVisitTest : public test::LocationFixture {
protected:
    test::FindSteps everything() {
        return {
            {"DossierClosed",
             [&] {
                 play.swipe("WantedPaper", SwipeDirection::down); // it falls off the photo
                 ASSERT_TRUE(play.runUntil([&] { return !play.shown("WantedPaper"); }, 3.0f));
                 use("Photo", "Dossier");
                 h.runFor(0.5f);
                 use("IdCard", "Dossier");
                 h.runFor(0.5f);
                 play.tap("Dossier");
                 play.tap("DossierClosed");
             }},
            {"Film",
             [&] {
                 play.swipe("CameraTripod", SwipeDirection::down);
                 h.runFor(0.3f);
                 play.tap("Film");
             }},
            {"Cassette",
             [&] {
                 play.doubleTap("Recorder");
                 h.runFor(0.3f);
                 play.tap("Cassette");
             }},
            {"Fly", [&] { play.tap("Fly"); }},
            {"ClockCollect",
             [&] {
                 for (int i = 0; i < 7; ++i) {
                     play.tap("HourButton");
                 }
                 EXPECT_EQ(play.textOf("ClockHour"), "7");
                 play.hold("MinuteButton", 6.0f); // one step, then one a tenth after 0.7 s: 7:45
                 waitUntilShown("ClockCollect");
                 play.tap("ClockCollect");
             }},
            {"Cap",
             [&] {
                 play.swipe("Curtain", SwipeDirection::down);
                 waitUntilShown("Cap", 12.0f); // on his third walk
                 play.tap("Cap");
             }},
            {"Mug",
             [&] {
                 play.swipe("MugMoving", SwipeDirection::left);
                 waitUntilShown("Mug", 3.0f); // he drinks first
                 play.tap("Mug");
             }},
            {"Glasses",
             [&] {
                 play.swipe("Document", SwipeDirection::left);
                 waitUntilShown("Glasses", 2.0f);
                 play.tap("Glasses");
             }},
            {"Teeth",
             [&] {
                 use("Feather", "OldManNeck");
                 waitUntilShown("Teeth", 2.0f);
                 play.tap("Teeth");
             }},
        };
    }

    // The tonometer on the old man's arm; each of the three questions and his answer lights the
    // detector's true or false label.
    void questionHim(const std::function<void(const ItemLastInterrogation::Answer&)>& eachAnswer = {}) {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        waitUntilShown("Tonometer");
        h.runFor(1.0f); // it rises
        use("Tonometer", "OldManArm");
        for (const ItemLastInterrogation::Answer& a : ItemLastInterrogation::ANSWERS) {
            waitUntilShown("QuestionCloud", 3.0f);
            ASSERT_TRUE(play.closeCloud("QuestionCloud"));
            waitUntilShown("OldManCloud", 3.0f);
            EXPECT_TRUE(play.shown(a.isItTrue ? "TrueLabel" : "FalseLabel"));
            EXPECT_FALSE(play.shown(a.isItTrue ? "FalseLabel" : "TrueLabel"));
            if (eachAnswer) {
                eachAnswer(a);
            }
            ASSERT_TRUE(play.closeCloud("OldManCloud"));
        }
        // The closing talk: the sheriff in the speech window, the old man in his cloud.
        const TalkLines talk = talkToTheEnd("OldManCloud");
        EXPECT_EQ(talk.sheriff, 3) << "two lines of the talk and the closing line";
        EXPECT_EQ(talk.other, 2);
    }
};

TEST_F(InterrogationVisitTest, WalkthroughFindsEverythingByGesturesAndTheLieDetectorEndsTheTalk) {
    playThrough(LocName::Interrogation, test::Visit::first, everything(), [&] { questionHim(); });
}

TEST_F(InterrogationVisitTest, TheCompletedRoomIsPlayedAgainToTheDetector) {
    playThrough(LocName::Interrogation, test::Visit::replay, everything(), [&] { questionHim(); });
}

// The heart monitor draws each answer in its mode: a lie red, the truth green, and the old man
// nods or shakes his head as he answers.
TEST_F(InterrogationVisitTest, TheDetectorDrawsEachAnswerInItsOwnColour) {
    open(LocName::Interrogation);
    startPlay();
    findInTurn(everything());
    auto& monitor = item<plat::SpriteRenderer>("CardioMonitor");
    questionHim([&](const ItemLastInterrogation::Answer& a) {
        const int mode = a.isItTrue ? ItemLastInterrogation::trueAnsSt : ItemLastInterrogation::falseAnsSt;
        EXPECT_EQ(monitor.material().getInt(ItemLastInterrogation::ModeID), mode);
        const plat::Color drawn = monitor.finalColor();
        if (a.isItTrue) {
            EXPECT_GT(drawn.g, 2.0f * drawn.r) << "the truth draws green";
        } else {
            EXPECT_GT(drawn.r, 2.0f * drawn.g) << "a lie draws red";
        }
        EXPECT_EQ(clipOf("OldMan"), a.answersYes ? ItemLastInterrogation::yeap : ItemLastInterrogation::nope);
    });
    endsOnTheMap();
}

} // namespace
