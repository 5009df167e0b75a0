/*
 * Shows lines on the living-room mother's cloud and works it with pointer taps and drags. Show
 * hands a narrative with a recording to the scrollable child and one without to the typed child,
 * and the tests look into the chosen child's text, scroll and audio source. A tap on the margin
 * closes the cloud, runs the callback given to Show and stops the clip, while a press on the text
 * area concerns scrolling. SetUp has to clear the location's opening lines first, otherwise the
 * taps would land on those instead.
 */
#include "core/sound/SoundManager.h"
#include "core/texts/LocalExtension.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "support/LocationFixture.h"
#include "support/ScreenChecks.h"
#include "support/SpeechDriver.h"
#include "support/VoicedLine.h"
#include "ui/narrative/NarrativeCloud.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using game::NarrativeCloud_Scrollable;
using game::SoundManager;

// The living room's mother: her cloud in the location with a line that carries a recording (no
// file: silent for its listed length). Voice-over reports off here, so the line is made voiced.
class LocationVoicedCloudTest : public test::LocationFixture {
protected:
    game::NarrativeCloud* cloud = nullptr;

    void SetUp() override {
        open(game::LocName::LivingRoom);
        // The speech window goes first, then the cloud. A failed ASSERT in SetUp also keeps the
        // test body from running, so no test works with a null cloud.
        ASSERT_TRUE(play.closeSpeech());
        cloud = &item<game::NarrativeCloud>("MomCloud");
        ASSERT_TRUE(test::SpeechDriver(h).closeCloud(*cloud)); // her opening words
        SoundManager::shared().SetSFXOn(true);
    }
    game::Narrative voicedLine(std::string text) { return test::voicedLine(e, std::move(text)); }
    NarrativeCloud_Scrollable& voiced() { return *cloud->_narrativeCloudScrollable; }
    game::NarrativeCloud_Scroll& scroll() { return *voiced()._scroll; }
    float textY() { return voiced()._text.localPosition().y; }
    // The pointer in this fixture takes world units, so the position is used as it is, without its
    // z.
    glm::vec2 scrollArea() { return glm::vec2(scroll().transform().position()); }
    // Inside the cloud's own touch area, outside the scroll area over the text.
    glm::vec2 cloudMargin() { return glm::vec2(cloud->transform().position()) + glm::vec2(1.4f, 0.7f); }
    // Six copies of a 48-character sentence make 288 characters, enough to overflow the cloud so
    // that it can climb and be dragged.
    std::string longText() {
        std::string s;
        for (int i = 0; i < 6; ++i) {
            s += "The trail goes cold near the old mill, partner. ";
        }
        return s;
    }
};

TEST_F(LocationVoicedCloudTest, AVoicedLinePlaysRevealsClimbsDragsAndClosesOnTheCloudStoppingTheClip) {
    int closed = 0;
    cloud->Show(voicedLine(longText()), [&] { ++closed; });
    ASSERT_EQ(cloud->currentNarrative(), &voiced());
    EXPECT_TRUE(voiced().gameObject().activeInHierarchy());
    EXPECT_FALSE(cloud->_narrativeCloudTouchToType->gameObject().activeSelf());
    // Held as a handle because the source may be gone by the time it is asked again. The later
    // test, source && isPlaying(), is false both for a stopped source and for one that no longer
    // exists.
    plat::Handle<plat::AudioSource> source(voiced().voiceOverSource());
    ASSERT_TRUE(source && source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "vo_test");

    h.runFor(0.25f); // revealed in place, the rest transparent
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with that word.
    EXPECT_EQ(voiced()._text.text().rfind("The", 0), 0u);
    EXPECT_NE(voiced()._text.text().find("<color=#00000000>"), std::string::npos);
    const float start = textY();
    h.runFor(10.0f);
    EXPECT_GT(textY(), start); // climbed to keep the newest letters in view
    // The climb has to be still running here, or the press below would have nothing to stop.
    ASSERT_TRUE(voiced().isAutoScrolling());
    EXPECT_FALSE(source && source->isPlaying()); // the recording is over, the cloud stays
    EXPECT_TRUE(cloud->isOpened());
    EXPECT_SCREEN_OK(h, test::ScreenCheckOptions{{&cloud->gameObject()}, true, true, {}});

    // The finger over the text: down stops the climb, dragging moves the text between its ends.
    auto& pointer = play.pointer();
    const glm::vec2 p = scrollArea();
    pointer.press(p);
    EXPECT_TRUE(scroll().canScroll());
    EXPECT_TRUE(scroll()._scrollBg->activeSelf());
    EXPECT_FALSE(voiced().isAutoScrolling());
    pointer.moveTo(p + glm::vec2(0.0f, -0.2f));
    // Three units down is further than the text can go, so it is held at its first position and
    // the scroll pointer at its own start.
    pointer.moveTo(p + glm::vec2(0.0f, -3.0f));
    EXPECT_FLOAT_EQ(textY(), scroll().initialTextY());
    EXPECT_FLOAT_EQ(scroll()._scrollPointer->transform().localPosition().y, scroll()._startPointerYPos);
    // From -3.0 to -2.5 is 0.5 up, and the text follows by 0.5 at once. Movement therefore counts
    // from the last pointer position: the distance dragged beyond the end is not stored up and
    // need not be undone first.
    pointer.moveTo(p + glm::vec2(0.0f, -2.5f)); // half a unit up moves the text half a unit
    EXPECT_NEAR(textY(), scroll().initialTextY() + 0.5f, 1e-3f);
    // From -2.5 to 4.0 is 6.5 up, past the other end, so the text stops at borderScrollDownY.
    pointer.moveTo(p + glm::vec2(0.0f, 4.0f));
    EXPECT_FLOAT_EQ(textY(), scroll().borderScrollDownY());
    EXPECT_FLOAT_EQ(scroll()._scrollPointer->transform().localPosition().y, scroll()._endPointerYPos);
    pointer.release(p + glm::vec2(0.0f, 4.0f));
    EXPECT_FALSE(scroll()._scrollBg->activeSelf());
    h.runFor(2.0f);
    EXPECT_FLOAT_EQ(textY(), scroll().borderScrollDownY()); // no more climbing
    EXPECT_EQ(closed, 0);

    pointer.tap(cloudMargin());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(cloud->isOpened());
    EXPECT_FALSE(cloud->gameObject().activeSelf());
    // A further second shows that the callback does not run again after the close.
    h.runFor(1.0f);
    EXPECT_EQ(closed, 1);
}

TEST_F(LocationVoicedCloudTest, ClosingWhileTheRecordingPlaysStopsItAtOnce) {
    int closed = 0;
    cloud->Show(voicedLine("Supper is ready, dear."), [&] { ++closed; });
    h.runFor(0.5f);
    plat::Handle<plat::AudioSource> source(voiced().voiceOverSource());
    ASSERT_TRUE(source && source->isPlaying());
    // A touch on the text that fits neither scrolls nor closes.
    play.pointer().tap(scrollArea());
    EXPECT_FALSE(scroll().canScroll());
    // The press leaves the climb on, because a text that cannot scroll does not take the touch.
    EXPECT_TRUE(voiced().isAutoScrolling());
    EXPECT_EQ(closed, 0);
    play.pointer().tap(cloudMargin());
    // Checked straight after the tap with no added running time: the clip must end with the close
    // and not play on behind a hidden cloud.
    EXPECT_FALSE(source && source->isPlaying());
    EXPECT_EQ(closed, 1);
}

TEST_F(LocationVoicedCloudTest, ALineShownFromTheCloseChainKeepsItsRecording) {
    int secondClosed = 0;
    // The second Show runs inside the first line's close. Whatever the close still does after the
    // callback must leave the new line open and its clip playing.
    cloud->Show(voicedLine("Supper is ready, dear."),
                [&] { cloud->Show(voicedLine("And wash your hands."), [&] { ++secondClosed; }); });
    h.runFor(0.5f);
    play.pointer().tap(cloudMargin());
    EXPECT_TRUE(cloud->isOpened());
    EXPECT_TRUE(voiced().gameObject().activeInHierarchy());
    plat::Handle<plat::AudioSource> source(voiced().voiceOverSource());
    ASSERT_TRUE(source && source->isPlaying());
    h.runFor(0.5f);
    EXPECT_EQ(voiced()._text.text().rfind("And", 0), 0u);
    play.pointer().tap(cloudMargin());
    EXPECT_EQ(secondClosed, 1);
    EXPECT_FALSE(source && source->isPlaying());
}

TEST_F(LocationVoicedCloudTest, WithVoiceOverReportedOffTheLineIsTyped) {
    // The setting is switched on, yet the converted narrative has no recording. Show goes by the
    // narrative's VoiceOver, so the typed child gets the line and the voiced one stays inactive.
    SoundManager::shared().SetVoiceOverOn(true);
    const game::Narrative n =
        game::LocalExtension::ConvertToNarrative(plat::LocalizedString{"LocationSpecificText", "momSpeech"});
    ASSERT_EQ(n.VoiceOver, nullptr);
    cloud->Show(n, nullptr);
    EXPECT_EQ(cloud->currentNarrative(), cloud->_narrativeCloudTouchToType.get());
    EXPECT_TRUE(cloud->_narrativeCloudTouchToType->gameObject().activeSelf());
    EXPECT_FALSE(voiced().gameObject().activeSelf());
    EXPECT_TRUE(test::SpeechDriver(h).closeCloud(*cloud));
}

} // namespace
