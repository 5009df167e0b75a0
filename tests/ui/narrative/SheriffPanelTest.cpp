/*
 * Tests the sheriff's panel and the blinking of a pair of eyes, both built by hand from engine
 * objects. The panel fixture wires up a skeleton with three animations and writes down each
 * animation as it starts, so the tests can compare the order of poses after show and count the
 * callbacks after hide. The blinking test steps frame by frame and compares the times at which the
 * eyes change with a list worked out from blinkTime.
 */
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "support/Harness.h"
#include "ui/narrative/EyesBlinking.h"
#include "ui/narrative/NarrativeSherif.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::NarrativeSherif;
using game::SheriffTalkingType;

class SheriffPanelTest : public ::testing::Test {
protected:
    test::GameHarness h;
    // Bound to the harness above it, so h has to stay declared first.
    plat::Engine& e = h.engine();
    NarrativeSherif* panel = nullptr;
    std::vector<std::string> started;

    void SetUp() override {
        auto& canvas = e.createObject("Canvas");
        canvas.addComponent<plat::Canvas>();
        auto& go = e.createObject("NarrativeSherif", &canvas);
        panel = &go.addComponent<NarrativeSherif>();
        // Names and lengths in seconds are enough here: the introduction lasts 1 s, the poses 2 s.
        auto data = std::make_shared<plat::SkeletonData>();
        data->addAnimation(NarrativeSherif::SHOW_ANIM, 1.0f);
        data->addAnimation(NarrativeSherif::THOUGHTFUL_ANIM, 2.0f);
        data->addAnimation(NarrativeSherif::HAT_CHECKING_ANIM, 2.0f);
        auto& figure = e.createObject("Figure", &go).addComponent<plat::SkeletonAnimation>(data);
        // Attached before a show, so the introduction is recorded too. A loop that begins its next
        // round adds no entry.
        figure.onStart.add([this](plat::TrackEntry& t) { started.push_back(t.animationName()); });
        panel->skAnim = &figure;
        panel->messageText = &e.createObject("Text", &go).addComponent<plat::Text>();
        panel->cloudImage = &e.createObject("Cloud", &go).addComponent<plat::Image>();
        panel->closeButton = &e.createObject("Close", &go).addComponent<plat::Button>();
        // Starts hidden, which lets the tests see that show itself turns the panel on.
        go.setActive(false);
    }
};

TEST_F(SheriffPanelTest, AnIntroductionThenTheChosenPoseOnceAndTheCloseButtonAfterAMoment) {
    int closed = 0;
    panel->show("Stay sharp.", SheriffTalkingType::HatChecking, false, [&] { ++closed; });
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->messageText->text(), "Stay sharp.");
    EXPECT_FLOAT_EQ(panel->messageText->color().a, 0.0f);
    EXPECT_FALSE(panel->closeButton->gameObject().activeSelf());
    // The text has faded in by 1.1 s while the button is still hidden; it must appear by 1.3 s.
    h.runFor(1.1f);
    EXPECT_FALSE(panel->closeButton->gameObject().activeSelf());
    EXPECT_NEAR(panel->messageText->color().a, 1.0f, 0.01f);
    h.runFor(0.2f);
    EXPECT_TRUE(panel->closeButton->gameObject().activeSelf());
    h.runFor(5.0f);
    EXPECT_EQ(started, (std::vector<std::string>{"prevew", "hat check"})); // once each
    panel->hide();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(SheriffPanelTest, ThePlainShowLoopsTheThoughtfulPoseAndEveryCallbackRunsAtHide) {
    int closed = 0;
    panel->show("One.", [&] { ++closed; });
    // Callbacks add up on this panel, whereas a cloud's new Show replaces the earlier one. Both
    // therefore run at the single hide.
    panel->show("Two.", [&] { ++closed; });
    h.runFor(6.0f);
    // Each show starts the introduction again, giving two entries. The pose then has about 5 s for
    // its 2 s loop and still counts as one start.
    EXPECT_EQ(started, (std::vector<std::string>{"prevew", "prevew", "thinking"}));
    EXPECT_TRUE(panel->skAnim->current(0)->loop());
    panel->hide();
    EXPECT_EQ(closed, 2);
}

// The parameter is blinkTime in seconds.
class EyesBlinkingTest : public ::testing::TestWithParam<float> {};

TEST_P(EyesBlinkingTest, TheBlinkRhythmFollowsItsTimes) {
    test::GameHarness h;
    plat::Engine& e = h.engine();
    auto& face = e.createObject("Face");
    auto& eye1 = e.createObject("Eye1", &face);
    auto& eye2 = e.createObject("Eye2", &face);
    auto& blink = face.addComponent<game::EyesBlinking>();
    blink.eye_1 = &eye1;
    blink.eye_2 = &eye2;
    blink.blinkTime = GetParam();
    // When the eyes change, in seconds since the start.
    std::vector<std::pair<float, bool>> changes;
    bool open = true;
    const double start = e.time().time();
    // The last change checked comes at 6 + 4b seconds, 6.8 for a blinkTime of 0.2, so seven
    // seconds cover it for both values.
    while (e.time().time() - start < 7.0) {
        h.step();
        if (eye1.activeSelf() != open) {
            open = eye1.activeSelf();
            changes.emplace_back(static_cast<float>(e.time().time() - start), open);
            EXPECT_EQ(eye2.activeSelf(), open);
        }
    }
    const float b = GetParam();
    // For b = 0.2 the eyes close at 3.0, open at 3.2, close at 3.4, open at 3.6, close at 3.7 and
    // open at 3.8. The last closing is half as long as the others.
    const std::vector<float> at{3.0f, 3.0f + b, 3.0f + 2 * b, 3.0f + 3 * b, 3.0f + 3.5f * b, 3.0f + 4 * b};
    ASSERT_GE(changes.size(), at.size() + 1);
    for (std::size_t i = 0; i < at.size(); ++i) {
        // Changes are seen only after a step, so a time may be late by a frame; the half frame
        // more allows for rounding.
        EXPECT_NEAR(changes[i].first, at[i], 1.5f * test::Harness::kFrameTime) << i;
        // Even entries are closings, odd ones openings.
        EXPECT_EQ(changes[i].second, i % 2 == 1) << i;
    }
    EXPECT_NEAR(changes[at.size()].first, at.back() + 3.0f,
                1.5f * test::Harness::kFrameTime); // the next blink
    face.setActive(false);
    face.setActive(true);
    // Whatever state the eyes were in when the face was switched off. Switching it on again does
    // not restart the rhythm.
    const bool left = eye1.activeSelf();
    h.runFor(5.0f);
    EXPECT_EQ(eye1.activeSelf(), left); // stopped with its object
}

INSTANTIATE_TEST_SUITE_P(Times, EyesBlinkingTest, ::testing::Values(0.1f, 0.2f));

} // namespace
