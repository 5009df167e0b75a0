#pragma once

#include "locations/part2/interrogation/ItemLastInterrogation.h"
#include "support/LocationFixture.h"

#include <functional>
#include <string>

namespace test {

// The interrogation room's walkthrough: its finds and the lie detector's talk, played by gestures.
class InterrogationSteps : public virtual LocationFixture {
protected:
    FindSteps interrogationFinds() {
        return {
            {"DossierClosed",
             [&] {
                 play.swipe("WantedPaper", game::SwipeDirection::down); // it falls off the photo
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
                 play.swipe("CameraTripod", game::SwipeDirection::down);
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
                 play.swipe("Curtain", game::SwipeDirection::down);
                 waitUntilShown("Cap", 12.0f); // on his third walk
                 play.tap("Cap");
             }},
            {"Mug",
             [&] {
                 play.swipe("MugMoving", game::SwipeDirection::left);
                 waitUntilShown("Mug", 3.0f); // he drinks first
                 play.tap("Mug");
             }},
            {"Glasses",
             [&] {
                 play.swipe("Document", game::SwipeDirection::left);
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
    void questionHim(const std::function<void(const game::ItemLastInterrogation::Answer&)>& eachAnswer = {}) {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        waitUntilShown("Tonometer");
        h.runFor(1.0f); // it rises
        use("Tonometer", "OldManArm");
        for (const game::ItemLastInterrogation::Answer& a : game::ItemLastInterrogation::ANSWERS) {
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

} // namespace test
