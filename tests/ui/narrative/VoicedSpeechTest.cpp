/*
 * Speaks recorded lines through the main scene's narrative controller and watches the panel, the
 * audio source and the music level. A line with a recording opens the scrollable panel instead of
 * the plain window, lowers the music to 0.45 of its level and stays until the close button is
 * tapped, which stops the clip, restores the music and runs the callback. Pointer events go
 * straight to the input system in screen coordinates, with a frame after each so that the scene
 * reacts before the next check.
 */
#include "core/progress/PlayerPrefs.h"
#include "core/sound/SoundManager.h"
#include "core/texts/LocalExtension.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"
#include "support/ScreenChecks.h"
#include "support/VoicedLine.h"
#include "ui/map/MapMenu.h"
#include "ui/narrative/CharacterNarrative.h"
#include "ui/narrative/CharacterNarrative_Scrollable.h"
#include "ui/narrative/CharacterNarrativeController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using game::CharacterNarrative_Scrollable;
using game::NarrativeCloud_Scrollable;
using game::SoundManager;

// The main scene's speech, a line with a recording (no file: silent for its listed length).
class VoicedSpeechTest : public ::testing::Test {
protected:
    // Declared before e, which is bound to its engine when the fixture is built.
    test::GameHarness h;
    plat::Engine& e = h.engine();
    game::CharacterNarrativeController* speech = nullptr;
    CharacterNarrative_Scrollable* voiced = nullptr;

    void SetUp() override {
        game::MapMenu* menu = test::bootMainSceneToMap(h);
        ASSERT_NE(menu, nullptr);
        menu->hide(); // lines are spoken over a location
        speech = game::CharacterNarrativeController::Instance();
        // The ASSERT checks in SetUp stop a test before its body when the scene did not come up,
        // so the bodies use these pointers without looking again.
        ASSERT_NE(speech, nullptr);
        voiced = e.findObjectOfType<CharacterNarrative_Scrollable>(true);
        ASSERT_NE(voiced, nullptr);
        SoundManager::shared().SetSFXOn(true);
        // A known level for the tests to count from: lowered it is 0.8 * 0.45 = 0.36.
        SoundManager::shared().SetBgMusicVolume(0.8f);
    }
    game::Narrative voicedLine(std::string text) { return test::voicedLine(e, std::move(text)); }
    // Asks the panel at each call and keeps no pointer, so after a second line the helpers look at
    // the cloud in use then.
    NarrativeCloud_Scrollable& cloud() { return *voiced->currentCloud(); }
    plat::Text& text() { return *cloud()._text.ui(); }
    static float pointerY(game::NarrativeCloud_Scroll& scroll) {
        return plat::RectTransform::of(*scroll._scrollPointer).anchoredPosition().y;
    }
    float textY() { return plat::RectTransform::of(text().gameObject()).anchoredPosition().y; }
    // The frame after the event lets the scene handle it before the next event or check.
    void press(glm::vec2 p) {
        e.system<plat::PointerInput>().pointerPressed(p);
        h.step();
    }
    void moveTo(glm::vec2 p) {
        e.system<plat::PointerInput>().pointerMoved(p);
        h.step();
    }
    void release(glm::vec2 p) {
        e.system<plat::PointerInput>().pointerReleased(p);
        h.step();
    }
    glm::vec2 cloudCentre() { return plat::RectTransform::of(cloud().gameObject()).screenRect().center(); }
    // Aims at the button's middle, so it takes effect only once the button is shown, a moment
    // after the line opens.
    void tapClose() {
        const glm::vec2 p = plat::RectTransform::of(voiced->closeButton->gameObject()).screenRect().center();
        press(p);
        release(p);
    }
};

TEST_F(VoicedSpeechTest, AVoicedLinePlaysItsRecordingAndStaysUntilTheCloseButton) {
    int closed = 0;
    speech->ShowDialog(voicedLine("Howdy, partner."), true, [&] { ++closed; });
    EXPECT_TRUE(voiced->isOpened());
    // The two panels exclude each other here: a voiced line leaves the plain window closed.
    auto* plain = e.findObjectOfType<game::CharacterNarrative>(true);
    EXPECT_FALSE(plain->isOpened());
    EXPECT_FLOAT_EQ(SoundManager::shared().GetBgMusicVolume(), 0.8f * 0.45f);
    plat::AudioSource* source = cloud().voiceOverSource();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "vo_test");
    EXPECT_FALSE(voiced->closeButton->gameObject().activeSelf());
    h.runFor(0.25f);
    EXPECT_EQ(text().text().rfind("How", 0), 0u); // revealed in place, the rest transparent
    EXPECT_NE(text().text().find("<color=#00000000>"), std::string::npos);
    // The button is still hidden at the start and must be there 0.65 s into the line.
    h.runFor(0.4f);
    EXPECT_TRUE(voiced->closeButton->gameObject().activeSelf());
    EXPECT_SCREEN_OK(h, test::ScreenCheckOptions{{&voiced->gameObject()}, true, true, {}});

    h.runFor(3.5f); // the recording and the reveal are over
    // Equality also shows that the transparent colour tags are gone once the reveal has ended.
    EXPECT_EQ(text().text(), "Howdy, partner.");
    // The end of the recording does not close the line.
    EXPECT_TRUE(voiced->isOpened());
    EXPECT_EQ(closed, 0);
    tapClose();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(voiced->isOpened());
    EXPECT_FLOAT_EQ(SoundManager::shared().GetBgMusicVolume(), 0.8f);
}

TEST_F(VoicedSpeechTest, ClosingWhileTheRecordingPlaysStopsItAtOnceAndRunsTheChainOnce) {
    int closed = 0;
    speech->ShowMonolog(voicedLine("Hold it right there."), [&] { ++closed; });
    // Long enough for the close button to appear, short enough for the clip to be still playing.
    h.runFor(0.6f);
    // A handle, since closing may remove the source. The check after the tap accepts a stopped
    // source and a vanished one alike.
    plat::Handle<plat::AudioSource> source(cloud().voiceOverSource());
    ASSERT_TRUE(source && source->isPlaying());
    tapClose();
    EXPECT_FALSE(source && source->isPlaying());
    // Time for a late end of the clip or of the reveal to run the callback a second time, which
    // must not happen.
    h.runFor(1.0f);
    EXPECT_EQ(closed, 1);
}

// A close callback that speaks again: the new line stays, with its own recording, and the music
// comes back to the level from before the first line when it closes.
TEST_F(VoicedSpeechTest, ALineOpenedByTheCloseCallbackStaysOpenAndTheMusicReturnsToItsLevel) {
    int secondClosed = 0;
    // The new line opens while the first is still closing, so the rest of that close must not hide
    // the panel or end the new clip.
    speech->ShowDialog(voicedLine("Howdy, partner."), true, [&] {
        speech->ShowMonolog(voicedLine("Now, where was I?"), [&] { ++secondClosed; });
    });
    h.runFor(0.6f);
    tapClose();
    EXPECT_TRUE(voiced->isOpened());
    EXPECT_TRUE(voiced->gameObject().activeSelf());
    EXPECT_TRUE(cloud().gameObject().activeInHierarchy());
    ASSERT_TRUE(cloud().current().has_value());
    // The open panel must belong to the second line and not be a leftover of the first.
    EXPECT_EQ(cloud().current()->Message, "Now, where was I?");
    plat::AudioSource* source = cloud().voiceOverSource();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    // Still 0.36. Lowering the already lowered level once more would give 0.8 * 0.45 * 0.45 =
    // 0.162.
    EXPECT_FLOAT_EQ(SoundManager::shared().GetBgMusicVolume(), 0.8f * 0.45f);
    h.runFor(1.0f);
    EXPECT_TRUE(voiced->isOpened());
    EXPECT_EQ(text().text().rfind("Now", 0), 0u);
    EXPECT_SCREEN_OK(h, test::ScreenCheckOptions{{&voiced->gameObject()}, true, true, {}});

    tapClose();
    EXPECT_EQ(secondClosed, 1);
    EXPECT_FALSE(voiced->isOpened());
    // Back to 0.8. Had the second line taken 0.36 for the level to restore, the music would stay
    // quiet from here on.
    EXPECT_FLOAT_EQ(SoundManager::shared().GetBgMusicVolume(), 0.8f);
}

TEST_F(VoicedSpeechTest, ALongTextClimbsByItselfUntilAScrollTouchAndThenDragsBetweenItsEnds) {
    std::string longText;
    // Twelve copies of 48 characters make 576, far more than the panel shows at once.
    for (int i = 0; i < 12; ++i) {
        longText += "The trail goes cold near the old mill, partner. ";
    }
    speech->ShowDialog(voicedLine(longText), true, nullptr);
    const float start = textY();
    // The climb begins only when the reveal has gone beyond the visible lines, so a short run
    // would show no movement.
    h.runFor(20.0f); // past the fourth line
    const float climbed = textY();
    EXPECT_GT(climbed, start);
    ASSERT_TRUE(cloud().isAutoScrolling());

    const glm::vec2 p = cloudCentre();
    press(p);
    auto& scroll = *cloud()._scroll;
    EXPECT_TRUE(scroll.canScroll());
    EXPECT_TRUE(scroll._scrollBg->activeSelf());
    // The press alone ends the climb, before any drag, so the text does not move away under the
    // finger.
    EXPECT_FALSE(cloud().isAutoScrolling());
    // Dragging down as far as it goes stops at the start, up as far as it goes at the end.
    moveTo(p + glm::vec2(0.0f, -40.0f));
    // Far more than the text can travel, so the positions are held at the start. The same distance
    // upwards tests the other end.
    moveTo(p + glm::vec2(0.0f, -5000.0f));
    EXPECT_FLOAT_EQ(textY(), scroll.initialTextY());
    EXPECT_FLOAT_EQ(pointerY(scroll), scroll._startPointerYPos);
    moveTo(p + glm::vec2(0.0f, 5000.0f));
    EXPECT_FLOAT_EQ(textY(), scroll.borderScrollDownY());
    EXPECT_FLOAT_EQ(pointerY(scroll), scroll._endPointerYPos);
    release(p + glm::vec2(0.0f, 5000.0f));
    EXPECT_FALSE(scroll._scrollBg->activeSelf());
    // Letting go does not bring the climb back: the text stays where the player left it.
    h.runFor(2.0f);
    EXPECT_FLOAT_EQ(textY(), scroll.borderScrollDownY()); // no more climbing
}

TEST_F(VoicedSpeechTest, ATouchOnATextThatFitsNeitherScrollsNorStopsTheClimb) {
    speech->ShowDialog(voicedLine("Short and sweet."), true, nullptr);
    h.runFor(0.3f);
    const glm::vec2 p = cloudCentre();
    press(p);
    // Nothing lies outside the view, so the press is not taken as a scroll: the scroll bar stays
    // hidden and the climb stays on.
    EXPECT_FALSE(cloud()._scroll->canScroll());
    EXPECT_FALSE(cloud()._scroll->_scrollBg->activeSelf());
    EXPECT_TRUE(cloud().isAutoScrolling());
    release(p);
}

TEST_F(VoicedSpeechTest, LinesStayTypedWhileTheSwitchReportsOffEvenWhenVoiceOverWasChosen) {
    SoundManager::shared().SetVoiceOverOn(true);
    // Gives the clip named after this entry a length, so the missing recording below is not for
    // want of a listed clip.
    e.system<plat::AudioSystem>().setClipDuration("vo_sheriffThanks", 2.0f);
    const game::Narrative n = game::LocalExtension::ConvertToNarrative(
        plat::LocalizedString{"LocationSpecificText", "sheriffThanks"});
    EXPECT_FALSE(n.Message.empty());
    // The choice made in the settings is not enough while voice-over is reported off: the
    // narrative carries its text alone, and the scrollable panel stays closed.
    EXPECT_EQ(n.VoiceOver, nullptr);
    speech->ShowDialog(n, true, nullptr);
    EXPECT_FALSE(voiced->isOpened());
}

} // namespace
