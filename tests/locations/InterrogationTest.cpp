#include "core/progress/DataManager.h"
#include "core/run/Findable.h"
#include "locations/part2/interrogation/InterrogationScene.h"
#include "locations/part2/interrogation/ItemLastInterrogation.h"
#include "locations/part2/interrogation/LocInterrogation.h"
#include "platform/render/SpriteRenderer.h"
#include "support/FindInTurn.h"
#include "support/SpeechDriver.h"
#include "support/StoryLocationFixture.h"
#include "ui/narrative/NarrativeCloud.h"

namespace {

using game::ItemLastInterrogation;
using game::LocName;
using game::SwipeDirection;

// The interrogation room opened from the part-2 map, the story done up to it.
class InterrogationTest : public test::StoryLocationFixture<game::LocInterrogation> {
protected:
    void openRoom() { open(LocName::Interrogation, game::interrogationLayoutPath()); }
    int found() const { return StoryLocationFixture::found(LocName::Interrogation); }
    test::ScreenCheckOptions screen() const {
        test::ScreenCheckOptions s;
        s.seenAs = test::seenAsIn(game::interrogationLayoutPath());
        return s;
    }

    void findDossier() {
        play.swipe("WantedPaper", SwipeDirection::down);
        ASSERT_TRUE(play.runUntil([&] { return !shown("WantedPaper"); }, 3.0f));
        use("Photo", "Dossier");
        h.runFor(0.5f);
        use("IdCard", "Dossier");
        h.runFor(0.5f);
        play.tap("Dossier");
        play.tap("DossierClosed");
    }
    void findFilm() {
        play.swipe("CameraTripod", SwipeDirection::down);
        h.runFor(0.3f);
        play.tap("Film");
    }
    void findCassette() {
        play.doubleTap("Recorder");
        h.runFor(0.3f);
        play.tap("Cassette");
    }
    void findFly() { play.tap("Fly"); }
    void findClock() {
        for (int i = 0; i < 7; ++i) {
            play.tap("HourButton");
        }
        play.hold("MinuteButton", 6.0f); // one step, then a step each tenth after 0.7 s
        ASSERT_TRUE(shown("ClockCollect"));
        play.tap("ClockCollect");
    }
    void findCap() {
        play.swipe("Curtain", SwipeDirection::down);
        ASSERT_TRUE(play.runUntil([&] { return shown("Cap"); }, 12.0f)); // the third walk
        play.tap("Cap");
    }
    void findMug() {
        play.swipe("MugMoving", SwipeDirection::left);
        ASSERT_TRUE(play.runUntil([&] { return shown("Mug"); }, 3.0f)); // he drinks first
        play.tap("Mug");
    }
    void findGlasses() {
        play.swipe("Document", SwipeDirection::left);
        ASSERT_TRUE(play.runUntil([&] { return shown("Glasses"); }, 2.0f));
        play.tap("Glasses");
    }
    void findTeeth() {
        use("Feather", "OldManNeck");
        ASSERT_TRUE(play.runUntil([&] { return shown("Teeth"); }, 2.0f));
        play.tap("Teeth");
    }

    // On a replay nothing is stored: the finds are read from the findables.
    int foundNow() const {
        int mask = 0;
        for (const auto& f : loc->findables) {
            mask |= f && f->isFound() ? 1 << f->index() : 0;
        }
        return mask;
    }

    void findEverything(bool stored) {
        const test::FindSteps steps{
            {"DossierClosed", [&] { findDossier(); }},
            {"Film", [&] { findFilm(); }},
            {"Cassette", [&] { findCassette(); }},
            {"Fly", [&] { findFly(); }},
            {"ClockCollect", [&] { findClock(); }},
            {"Cap", [&] { findCap(); }},
            {"Mug", [&] { findMug(); }},
            {"Glasses", [&] { findGlasses(); }},
            {"Teeth", [&] { findTeeth(); }},
        };
        EXPECT_SCREEN_OK(h, screen());
        test::findInTurn(
            h, steps, [&] { return stored ? found() : foundNow(); }, screen());
    }

    // The tonometer on the old man's arm, the three questions and his answers, each drawn on the
    // heart monitor in its own colour.
    void questionHim() {
        auto& detector = item<ItemLastInterrogation>("Detector");
        ASSERT_TRUE(play.runUntil([&] { return shown("Tonometer"); }, kLastItemShow + 2.0f));
        h.runFor(1.0f); // the tonometer rises
        use("Tonometer", "OldManArm");
        ASSERT_TRUE(detector.isTonometerMoved());
        auto& question = item<game::NarrativeCloud>("QuestionCloud");
        auto& answer = item<game::NarrativeCloud>("OldManCloud");
        auto& monitor = item<plat::SpriteRenderer>("CardioMonitor");
        test::SpeechDriver talk(h);
        for (const ItemLastInterrogation::Answer& a : ItemLastInterrogation::ANSWERS) {
            ASSERT_TRUE(play.runUntil([&] { return question.isOpened(); }, 3.0f));
            EXPECT_EQ(monitor.material().getInt(ItemLastInterrogation::ModeID), ItemLastInterrogation::defSt);
            ASSERT_TRUE(talk.closeCloud(question));
            ASSERT_TRUE(play.runUntil([&] { return answer.isOpened(); }, 3.0f));
            const int mode =
                a.isItTrue ? ItemLastInterrogation::trueAnsSt : ItemLastInterrogation::falseAnsSt;
            EXPECT_EQ(monitor.material().getInt(ItemLastInterrogation::ModeID), mode);
            const plat::Color drawn = monitor.finalColor();
            if (a.isItTrue) {
                EXPECT_GT(drawn.g, 2.0f * drawn.r) << "a true answer draws green";
            } else {
                EXPECT_GT(drawn.r, 2.0f * drawn.g) << "a lie draws red";
            }
            EXPECT_TRUE(shown(a.isItTrue ? "TrueLabel" : "FalseLabel"));
            EXPECT_FALSE(shown(a.isItTrue ? "FalseLabel" : "TrueLabel"));
            EXPECT_EQ(item<plat::SkeletonAnimation>("OldMan").currentAnimationName(),
                      a.answersYes ? ItemLastInterrogation::yeap : ItemLastInterrogation::nope);
            ASSERT_TRUE(talk.closeCloud(answer));
        }
    }

    // The closing talk: the sheriff's lines in the speech window, the old man's in his cloud.
    void talkToTheEnd() {
        auto& answer = item<game::NarrativeCloud>("OldManCloud");
        test::SpeechDriver talk(h);
        ASSERT_TRUE(play.runUntil(
            [&] {
                if (!loc) {
                    return true;
                }
                if (speech->isOpened()) {
                    EXPECT_TRUE(play.closeSpeech());
                } else if (answer.isOpened()) {
                    EXPECT_TRUE(talk.closeCloud(answer));
                }
                return false;
            },
            20.0f));
        ASSERT_TRUE(play.runUntil([&] { return maps->gameObject().activeSelf(); }, 5.0f));
        EXPECT_TRUE(game::DataManager::IsLocationCompleted(LocName::Interrogation));
    }
};

TEST_F(InterrogationTest, WalkthroughFindsEverythingByGesturesAndTheLieDetectorEndsTheTalk) {
    openRoom();
    findEverything(true);
    questionHim();
    talkToTheEnd();
}

TEST_F(InterrogationTest, AReplayFromTheMapPlaysToTheDetectorAgain) {
    game::DataManager::SaveLocationCompleted(LocName::Interrogation, true);
    openRoom();
    EXPECT_EQ(found(), 0);
    findEverything(false);
    EXPECT_EQ(found(), 0);
    questionHim();
    talkToTheEnd();
}

} // namespace
