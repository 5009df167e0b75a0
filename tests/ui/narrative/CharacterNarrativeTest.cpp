/*
 * Drives the speech window and its controller through simulated frames and checks what a player
 * would see and hear: text typed part by part, touches that complete, advance and close, lowered
 * music, clouds, arrow, close cross, figure and writing direction. Lines normally enter through
 * the controller's Show calls; the harness then advances time and the tests read the window's
 * state. The fixture puts both components on one object and sets the shared music volume to 0.8,
 * the level the volume checks build on. Touches are timed with care, because one made before the
 * first letter is forgotten.
 */
#include "ui/narrative/CharacterNarrative.h"

#include "core/sound/SoundManager.h"
#include "platform/backend/PlatformServices.h"
#include "platform/input/PointerInput.h"
#include "platform/locale/Localization.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Utf16.h"
#include "support/Harness.h"
#include "support/SpeechDriver.h"
#include "ui/narrative/CharacterNarrativeController.h"
#include "ui/narrative/CharacterNarrativeForTolvan.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Only the message is filled in. VoiceOver stays unset, and that is what sends the line to the
// typed window rather than the voiced one.
game::Narrative line(std::string text) {
    game::Narrative n;
    n.Message = std::move(text);
    return n;
}

// What the current text shows: the typed units of it.
std::string shown(plat::Text& text) {
    // maxVisibleCharacters counts UTF-16 units, so the cut is made in units too. A cut by bytes
    // would come out short as soon as the text holds an accented letter.
    return plat::Utf16::substring(text.text(), 0, text.maxVisibleCharacters());
}

// The main scene's speech entry and the sheriff's window, built with its default layout.
class SpeechWindowTest : public ::testing::Test {
protected:
    // With a locale folder of its own: English, Arabic and a language whose display name holds
    // the two letters "ar".
    explicit SpeechWindowTest(bool ownLocales = false)
        : owned(ownLocales ? ownLocaleHarness() : gameHarness()), h(*owned) {}

    // The order of these members matters. They are initialised as declared: ownLocaleHarness()
    // writes into localeDir while owned is being built, and h is bound to *owned. They are
    // destroyed in reverse, so the driver goes before the harness it refers to, and the folder
    // goes last.
    test::TempDir localeDir;
    std::unique_ptr<test::Harness> owned;
    test::Harness& h;
    game::CharacterNarrativeController* speech = nullptr;
    game::CharacterNarrative* window = nullptr;
    std::unique_ptr<test::SpeechDriver> driver;

    static std::unique_ptr<test::Harness> gameHarness() {
        auto gh = std::make_unique<test::GameHarness>();
        gh->initLocalization();
        return gh;
    }

    // Runs from the constructor's initialiser list, when localeDir is the only member ready, so it
    // must not use h or anything declared after it.
    std::unique_ptr<test::Harness> ownLocaleHarness() {
        std::ofstream(localeDir.path() / "locales.json") << R"J({"locales": [
            {"code": "en", "nativeName": "English", "displayName": "English (en)"},
            {"code": "ar", "nativeName": "Arabic", "displayName": "Arabic (ar)"},
            {"code": "bg", "nativeName": "Bulgarian", "displayName": "Bulgarian (bg)"}]})J";
        std::ofstream(localeDir.path() / "en.json") << R"J({"tables": {"T": {"hello": "Hello"}}})J";
        auto bare = std::make_unique<test::Harness>();
        plat::Localization::Options o;
        o.folder = localeDir.path();
        // Makes English the language the right-to-left test starts from.
        o.systemLanguage = "en";
        // Installed first, so it is the one found rather than the platform services' own.
        auto& loc = bare->engine().addSystem<plat::Localization>(std::move(o));
        plat::PlatformServicesOptions services;
        services.offline = true;
        services.audioDevice = false;
        plat::installPlatformServices(bare->engine(), services);
        auto init = loc.initialize();
        // Loading is given up to 10 frames to finish, so that the locales are there before SetUp
        // builds the window.
        bare->runUntil([&] { return init.isDone(); }, 10);
        return bare;
    }

    // The controller is added before the window here; the scene test at the end covers the
    // opposite order. The sound manager is shared, so its volume is set afresh for each test
    // instead of keeping what the previous one left.
    void SetUp() override {
        plat::Engine& e = h.engine();
        auto& go = e.createObject("Speech");
        speech = &go.addComponent<game::CharacterNarrativeController>();
        window = &go.addComponent<game::CharacterNarrative>();
        driver = std::make_unique<test::SpeechDriver>(h);
        game::SoundManager::shared().SetBgMusicVolume(0.8f);
    }

    float music() const { return game::SoundManager::shared().GetBgMusicVolume(); }
    void tap() { driver->tapWindow(*window); }
    // Until the current part is complete: all of it shown and the arrow asking for a touch.
    void untilPartShown(const std::string& part) {
        // A failed ASSERT leaves only this helper and the calling test goes on, so the part is
        // printed to tell which wait ran out. Waiting for the arrow as well as the text matters:
        // the last letter shows a moment before the part counts as complete.
        ASSERT_TRUE(h.runUntil(
            [&] {
                return shown(*window->currentMessage()) == part && window->arrow()->gameObject().activeSelf();
            },
            600))
            << part;
    }
    // Stops with one to four units shown. At least one is needed because an earlier touch is
    // ignored; fewer than five keeps the sentences used here unfinished, so the next touch
    // completes the part instead of going on.
    void untilTyping() {
        ASSERT_TRUE(h.runUntil(
            [&] {
                return window->currentMessage()->maxVisibleCharacters() >= 1 &&
                       window->currentMessage()->maxVisibleCharacters() < 5;
            },
            600));
    }
};

TEST_F(SpeechWindowTest, FirstTouchCompletesThePartNextGoesOnLastCloses) {
    // The first sentence group is 68 units and the second 20. Together they make 88, over the
    // limit of 70, so the window shows them as two parts.
    const std::string first = "Howdy, partner. This town has been quiet for far too long, I reckon.";
    const std::string second = " Something is wrong.";
    int closed = 0;
    speech->ShowDialog(line(first + second), true, [&] { ++closed; });
    EXPECT_TRUE(window->isOpened());
    EXPECT_TRUE(speech->isOpened());
    untilTyping();
    tap(); // completes the first part
    // The touch is acted on at the next letter step, 0.04 s away at most. Three frames at sixty a
    // second are 0.05 s, enough to reach it.
    h.step(3);
    EXPECT_EQ(shown(*window->currentMessage()), first);
    h.runFor(0.5f);
    EXPECT_EQ(shown(*window->currentMessage()), first); // waits for the next touch
    tap();                                              // goes on
    h.step(3);
    // The text holds the current part alone, not the whole message, and holds it complete from its
    // first letter; the visible count does the typing.
    EXPECT_EQ(window->currentMessage()->text(), second);
    untilPartShown(second);
    EXPECT_EQ(closed, 0);
    tap(); // closes
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(window->isOpened());
    EXPECT_FALSE(window->gameObject().activeSelf());
    // More time passes to show that nothing left running calls the callback again.
    h.runFor(1.0f);
    EXPECT_EQ(closed, 1);
}

TEST_F(SpeechWindowTest, SeventyUnitsAreOnePartSeventyOneAreSplit) {
    struct Case {
        int secondLength;
        bool split;
    };
    const std::string first = "One sentence of forty characters here ok."; // 41 units
    // 41 + 29 = 70 units still fit in one part, while 41 + 30 = 71 do not. A touch during typing
    // then reveals the whole message in the first case and just the first sentence in the second.
    for (const Case c : {Case{29, false}, Case{30, true}}) {
        // The leading space and the full stop take two units, hence the - 2: for 29 there are 27
        // letters x.
        const std::string second = " " + std::string(static_cast<std::size_t>(c.secondLength - 2), 'x') + ".";
        const std::string message = first + second;
        ASSERT_EQ(plat::Utf16::length(message), c.split ? 71 : 70);
        speech->ShowMonolog(line(message), nullptr);
        untilTyping();
        tap();
        h.step(3);
        EXPECT_EQ(shown(*window->currentMessage()), c.split ? first : message) << message.size();
        ASSERT_TRUE(driver->closeWindow(*window));
    }
}

TEST_F(SpeechWindowTest, CallbacksRunOnceAfterTheWindowClosedAndBeforeTheMusicComesBack) {
    std::vector<std::string> order;
    // Both flags start as true, so the checks below also fail if the callback never ran.
    bool wasOpen = true;
    bool wasActive = true;
    float volumeInCallback = 0.0f;
    speech->ShowDialog(line("First."), false, [&] {
        order.push_back("first");
        wasOpen = window->isOpened();
        wasActive = window->gameObject().activeSelf();
        volumeInCallback = music();
    });
    EXPECT_FLOAT_EQ(music(), 0.8f * 0.45f);
    // Showing a line over an open one does not drop or run the first callback. Both wait for the
    // one close and run in the order they were shown.
    speech->ShowDialog(line("Second."), true, [&] { order.push_back("second"); });
    // The old text is cleared at once, so the first line cannot be seen during the start pause of
    // the second.
    EXPECT_EQ(window->currentMessage()->text(), "");
    // Shown over the open first line: lowered once, not again from the lowered level.
    EXPECT_FLOAT_EQ(music(), 0.8f * 0.45f);
    // The stored level must stay the one from before the first line. Lowering again would give 0.8
    // * 0.45 * 0.45 = 0.162 and storing 0.36 would leave the music quiet after the close.
    EXPECT_FLOAT_EQ(window->bgMusicVolumeBeforeShowing(), 0.8f);
    untilPartShown("Second.");
    tap();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(wasOpen);
    EXPECT_FALSE(wasActive);
    // The volume is still down inside the callback, which lets a callback open another line
    // without the music rising in between.
    EXPECT_LT(volumeInCallback, 0.8f);
    EXPECT_FLOAT_EQ(music(), 0.8f);
    h.runFor(1.0f);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(SpeechWindowTest, MusicPlaysLowerWhileOpenAndReturnsOnClose) {
    speech->ShowMonolog(line("Quiet now."), nullptr);
    EXPECT_FLOAT_EQ(window->bgMusicVolumeBeforeShowing(), 0.8f);
    EXPECT_FLOAT_EQ(music(), 0.8f * 0.45f);
    ASSERT_TRUE(driver->closeWindow(*window));
    EXPECT_FLOAT_EQ(music(), 0.8f);
}

// The second ShowDialog runs while the first close is still under way. The rest of that close must
// not discard the newly given callback, nor raise the music while the second line is open.
TEST_F(SpeechWindowTest, ACloseCallbackThatOpensTheNextLineKeepsItsCallbackAndTheMusic) {
    int secondClosed = 0;
    speech->ShowDialog(line("First line."), false,
                       [&] { speech->ShowDialog(line("Second line."), false, [&] { ++secondClosed; }); });
    untilPartShown("First line.");
    tap();
    // The close of the first line opened the second at once, the music still lowered once.
    EXPECT_TRUE(window->isOpened());
    EXPECT_EQ(window->currentMessage()->text(), "");
    EXPECT_FLOAT_EQ(music(), 0.8f * 0.45f);
    untilPartShown("Second line.");
    // Still zero here: the second callback belongs to the second close and must not be run along
    // with the first.
    EXPECT_EQ(secondClosed, 0);
    tap();
    EXPECT_EQ(secondClosed, 1);
    EXPECT_FALSE(window->isOpened());
    EXPECT_FLOAT_EQ(music(), 0.8f);
}

// The second argument of ShowDialog is false for a speaker on the right. The items are then
// flipped by a negative x scale, and the text is flipped once more so that the two signs cancel:
// its lossy scale, the product along its parents, is positive. The monologue that follows must
// undo both flips.
TEST_F(SpeechWindowTest, SpeakerOnTheRightIsMirroredWithTheTextReadingNormally) {
    speech->ShowDialog(line("Over here."), false, nullptr);
    plat::Transform& items = window->itemsParent->transform();
    plat::Transform& text = window->messageDialogText->transform();
    EXPECT_LT(items.localScale().x, 0.0f);
    EXPECT_LT(text.localScale().x, 0.0f);
    EXPECT_GT(text.lossyScale().x, 0.0f);
    EXPECT_TRUE(window->cloudDialog->gameObject().activeSelf());
    EXPECT_FALSE(window->cloudMonolog->gameObject().activeSelf());
    speech->ShowMonolog(line("Back to the left."), nullptr);
    EXPECT_GT(items.localScale().x, 0.0f);
    EXPECT_GT(window->messageMonologText->transform().localScale().x, 0.0f);
    EXPECT_FALSE(window->cloudDialog->gameObject().activeSelf());
    EXPECT_TRUE(window->cloudMonolog->gameObject().activeSelf());
    EXPECT_EQ(window->currentCloud(), window->cloudMonolog.get());
}

// Samples fall at 0.25 s, 0.65 s and 1.05 s after the show: still invisible, partly faded in,
// fully opaque. A change to the pause or the fade length has to keep these three points in their
// phases.
TEST_F(SpeechWindowTest, TextAndCloudFadeInAfterAPause) {
    speech->ShowDialog(line("Fade."), true, nullptr);
    EXPECT_FLOAT_EQ(window->currentMessage()->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(window->currentCloud()->alpha(), 0.0f);
    h.runFor(0.25f);
    EXPECT_FLOAT_EQ(window->currentCloud()->alpha(), 0.0f);
    h.runFor(0.4f);
    EXPECT_GT(window->currentCloud()->alpha(), 0.0f);
    EXPECT_LT(window->currentCloud()->alpha(), 1.0f);
    h.runFor(0.4f);
    EXPECT_FLOAT_EQ(window->currentCloud()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(window->currentMessage()->alpha(), 1.0f);
}

TEST_F(SpeechWindowTest, ArrowHidesWhileTypingAndBobsWhileWaiting) {
    speech->ShowDialog(line("Look at the arrow."), true, nullptr);
    plat::RectTransform* arrow = window->arrow();
    ASSERT_NE(arrow, nullptr);
    const float rest = window->arrowDialogOriginY;
    EXPECT_FALSE(arrow->gameObject().activeSelf());
    untilTyping();
    EXPECT_FALSE(arrow->gameObject().activeSelf());
    untilPartShown("Look at the arrow.");
    EXPECT_TRUE(arrow->gameObject().activeSelf());
    // On the frame the arrow appears it stands at its rest height; the bobbing starts from there.
    EXPECT_FLOAT_EQ(arrow->anchoredPosition().y, rest);
    float lowest = rest;
    float highestAfterLow = -1e9f;
    for (int i = 0; i < 60; ++i) { // one second: down by 0.58 s, back up by 0.86 s
        h.step();
        const float y = arrow->anchoredPosition().y;
        lowest = std::min(lowest, y);
        // The way back up is measured only after the arrow came within 0.1 of its lowest point.
        // Otherwise the start at rest would count as the highest point and the return would go
        // untested.
        if (lowest < rest - 5.9f) {
            highestAfterLow = std::max(highestAfterLow, y);
        }
    }
    // Frames fall beside the turning points: within a frame's travel of them.
    EXPECT_NEAR(lowest, rest - 6.0f, 0.5f);
    EXPECT_NEAR(highestAfterLow, rest, 0.5f);
    ASSERT_TRUE(driver->closeWindow(*window));
    // Closing puts the arrow back at rest, so a close in mid-bob does not shift the origin for the
    // next line.
    EXPECT_FLOAT_EQ(arrow->anchoredPosition().y, rest);
}

TEST_F(SpeechWindowTest, CloseButtonShowsAfterHalfASecondAndClosesAtOnce) {
    int closed = 0;
    speech->ShowDialog(line("A long line that the player does not want to read to its end."), true,
                       [&] { ++closed; });
    plat::GameObject& button = window->closeButton->gameObject();
    EXPECT_FALSE(button.activeSelf());
    // The checks at 0.45 s and 0.55 s lie on either side of the half second.
    h.runFor(0.45f);
    EXPECT_FALSE(button.activeSelf());
    h.runFor(0.1f);
    ASSERT_TRUE(button.activeSelf());
    // Uses a real press and release at the button's centre, one frame apart, instead of the
    // driver's shortcut. Typing starts at 0.4 s and has hardly begun by now, so a single click
    // closing the window shows that the button does not complete the part first.
    test::PointerDriver pointer(h);
    const glm::vec2 p =
        window->closeButton->gameObject().getComponent<plat::Image>()->rectTransform().screenRect().center();
    pointer.input().pointerPressed(p);
    h.step();
    pointer.input().pointerReleased(p);
    h.step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(window->isOpened());
    EXPECT_FLOAT_EQ(music(), 0.8f);
}

// The cross is on the corner of the cloud it closes, for the wide monologue cloud, the narrower
// dialog cloud and a speaker on the right.
TEST_F(SpeechWindowTest, TheCloseCrossSitsOnTheCornerOfTheOpenCloud) {
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    for (const Case& c :
         {Case{"monologue", [&] { speech->ShowMonolog(line("Alone."), nullptr); }},
          Case{"dialog on the left", [&] { speech->ShowDialog(line("Here."), true, nullptr); }},
          Case{"dialog on the right", [&] { speech->ShowDialog(line("There."), false, nullptr); }}}) {
        SCOPED_TRACE(c.name);
        c.open();
        // Longer than the half second after which the cross appears.
        h.runFor(0.6f);
        ASSERT_TRUE(window->closeButton->gameObject().activeSelf());
        // The horizontal checks take the smaller and larger of the two edges, so they hold even if
        // mirroring swaps min.x and max.x. The distance to the nearer side edge must be under one
        // cross width, and the distance to the top edge under one cross height.
        const auto cloud = window->currentCloud()->rectTransform().screenRect();
        const auto cross =
            window->closeButton->gameObject().getComponent<plat::Image>()->rectTransform().screenRect();
        // The cross overlaps the cloud at one of its upper corners.
        EXPECT_LT(cross.min.x, std::max(cloud.min.x, cloud.max.x));
        EXPECT_GT(cross.max.x, std::min(cloud.min.x, cloud.max.x));
        EXPECT_LT(
            std::min(std::abs(cross.center().x - cloud.max.x), std::abs(cross.center().x - cloud.min.x)),
            cross.size().x);
        EXPECT_LT(std::abs(cross.center().y - cloud.max.y), cross.size().y);
        window->hide();
        h.runFor(0.5f);
    }
}

// The window still remembers 0.8 from its last line. A second hide must not write that back over
// the 0.3 set in the meantime.
TEST_F(SpeechWindowTest, HidingAClosedWindowLeavesTheMusicAlone) {
    speech->ShowMonolog(line("Once."), nullptr);
    ASSERT_TRUE(driver->closeWindow(*window));
    game::SoundManager::shared().SetBgMusicVolume(0.3f);
    window->hide();
    EXPECT_FLOAT_EQ(music(), 0.3f);
}

// An empty message has no parts, so there is nothing to touch and the line ends when the 0.4 s
// start pause does. The checks at 0.38 s and 0.43 s enclose that moment, and the callback still
// runs.
TEST_F(SpeechWindowTest, EmptyMessageClosesByItselfAfterTheStartPause) {
    int closed = 0;
    speech->ShowMonolog(line(""), [&] { ++closed; });
    h.runFor(0.38f);
    EXPECT_EQ(closed, 0);
    h.runFor(0.05f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(window->isOpened());
}

// The parameter is an index into the cases table of the test below.
class SkinTest : public SpeechWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(SkinTest, FigurePlaysTheAnimationsOfTheSpeaker) {
    struct Case {
        game::SheriffSkin skin;
        bool boy;
        const char* idle;
        const char* speech;
    };
    // The last two rows share a skin and differ in the window class alone, so the boy's animation
    // names come from his class and not from the skin.
    static const Case cases[] = {{game::SheriffSkin::Default, false, "2_idle", "2_speech"},
                                 {game::SheriffSkin::RadadCloth, false, "1_idle", "1_speech"},
                                 {game::SheriffSkin::RadadCloth, true, "idle", "idle_talk"}};
    const Case& c = cases[GetParam()];
    game::CharacterNarrative* w = window;
    if (c.boy) {
        // This window is shown directly, without the controller, and lives on an object of its own
        // beside the fixture's window.
        w = &h.engine().createObject("BoySpeech").addComponent<game::CharacterNarrativeForTolvan>();
    }
    w->SetSkin(c.skin);
    w->ShowDialog(line("Talking now."), false, nullptr);
    plat::SkeletonAnimation& figure = *w->sheriffAnim;
    EXPECT_TRUE(figure.screenSpace());
    EXPECT_EQ(figure.currentAnimationName(0), c.idle);
    // The figure changes from idle to speech with the first letter, not when the window opens, and
    // returns to idle while the finished part waits for a touch.
    ASSERT_TRUE(h.runUntil([&] { return w->currentMessage()->maxVisibleCharacters() == 1; }));
    EXPECT_EQ(figure.currentAnimationName(0), c.speech);
    EXPECT_TRUE(figure.current(0)->loop());
    ASSERT_TRUE(h.runUntil([&] { return shown(*w->currentMessage()) == "Talking now."; }));
    h.runFor(0.05f); // the part counts as complete one letter interval later
    EXPECT_EQ(figure.currentAnimationName(0), c.idle);
    ASSERT_TRUE(driver->closeWindow(*w));
}

// Values must list each index of the cases table: a new row is not run until its number is added
// here, and a number beyond the table reads past its end.
INSTANTIATE_TEST_SUITE_P(Table, SkinTest, ::testing::Values(0, 1, 2));

class WaitingTalker : public plat::Component {
public:
    std::vector<std::string>* log = nullptr;
    // The narrative is taken by value so that the coroutine keeps its own copy while it is
    // suspended; a reference could outlive the temporary passed by the caller.
    plat::Routine talk(game::Narrative n) {
        log->push_back("show");
        co_await game::CharacterNarrativeController::Instance()->ShowMonologWaitForClose(
            n, [this] { log->push_back("callback"); });
        log->push_back("resumed");
    }
};

TEST_F(SpeechWindowTest, WaitForCloseEndsAfterTheCallbackWhenThePlayerCloses) {
    std::vector<std::string> log;
    auto& talker = h.engine().createObject("talker").addComponent<WaitingTalker>();
    // Set before startRoutine, because the routine runs up to its first wait at once and writes to
    // the log there.
    talker.log = &log;
    talker.startRoutine(talker.talk(line("Wait for me.")));
    EXPECT_EQ(log, std::vector<std::string>{"show"});
    // Twelve letters at 0.04 s after a 0.4 s pause take about 0.9 s. After 2 s the text has long
    // been complete, so the routine is waiting for the close and not for the typing.
    h.runFor(2.0f);
    EXPECT_EQ(log, std::vector<std::string>{"show"});
    ASSERT_TRUE(driver->closeSpeech());
    // The routine is given one frame to resume; the callback must already be in the log by then.
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"show", "callback", "resumed"}));
}

// The newcomer gives way: Instance() must not move to it, and its object survives without the
// component. The reference returned by addComponent is not kept, since it would dangle.
TEST_F(SpeechWindowTest, ASecondControllerLeavesTheFirstRegistered) {
    auto& go = h.engine().createObject("OtherSpeech");
    go.addComponent<game::CharacterNarrativeController>(); // removes itself at once
    h.step();
    EXPECT_EQ(game::CharacterNarrativeController::Instance(), speech);
    EXPECT_EQ(go.getComponent<game::CharacterNarrativeController>(), nullptr);
}

TEST_F(SpeechWindowTest, VoicedLinesGoToTheVoicedWindow) {
    auto& voiced =
        h.engine().createObject("VoicedSpeech").addComponent<game::CharacterNarrative_Scrollable>();
    speech->_characterNarrativeScrollable = &voiced;
    game::Narrative n = line("Recorded.");
    // An empty sound is enough, because the choice of window depends on a voice-over being
    // present.
    n.VoiceOver = std::make_shared<game::VoiceOverSound>();
    int closed = 0;
    speech->ShowDialog(n, true, [&] { ++closed; });
    EXPECT_TRUE(voiced.isOpened());
    EXPECT_FALSE(window->isOpened());
    // The controller reports open for either window, so callers need not know which one took the
    // line.
    EXPECT_TRUE(speech->isOpened());
    ASSERT_TRUE(driver->closeSpeech());
    EXPECT_EQ(closed, 1);
    speech->ShowMonolog(line("Typed."), nullptr);
    EXPECT_TRUE(window->isOpened());
    EXPECT_FALSE(voiced.isOpened());
}

class RightToLeftTest : public SpeechWindowTest {
protected:
    RightToLeftTest() : SpeechWindowTest(true) {}
    plat::Localization& loc() { return *h.engine().findSystem<plat::Localization>(); }
    // rtl() and ltr() each need both cloud texts to agree. If one text is missed by a language
    // change, both return false and the test fails either way.
    bool rtl() {
        return window->messageDialogText->rightToLeft() && window->messageMonologText->rightToLeft();
    }
    bool ltr() {
        return !window->messageDialogText->rightToLeft() && !window->messageMonologText->rightToLeft();
    }
};

TEST_F(RightToLeftTest, CloudTextsFollowTheLanguageNotTheDisplayName) {
    ASSERT_EQ(loc().selectedLocale().code, "en");
    EXPECT_TRUE(ltr());
    // The language changes before any line has been shown, so a window that has not been opened
    // yet must follow it too.
    ASSERT_TRUE(loc().setSelectedLocale("ar"));
    h.step();
    EXPECT_TRUE(rtl());
    // The fitter's own text keeps its left-to-right setting while the cloud texts change.
    EXPECT_FALSE(window->tmpDialogFontSizeFitter->rightToLeft());
    speech->ShowDialog(line("Hello."), true, nullptr);
    // "Bulgarian (bg)" holds the two letters but is written left to right.
    ASSERT_TRUE(loc().setSelectedLocale("bg"));
    h.step();
    EXPECT_TRUE(ltr());
    EXPECT_TRUE(window->isOpened());
    ASSERT_TRUE(loc().setSelectedLocale("ar"));
    EXPECT_TRUE(rtl());
    // A destroyed window no longer listens.
    h.engine().destroy(window->gameObject());
    h.step();
    EXPECT_TRUE(loc().setSelectedLocale("en"));
}

} // namespace

namespace {

// The window comes first on the object and the controller second, built in one batch. The object
// ends up inactive with the controller on it, yet Instance() must still find the controller and a
// line must still open the window.
TEST(SpeechWindowSceneTest, AWindowBuiltBeforeItsControllerStaysHiddenAndReachable) {
    test::GameHarness h;
    h.initLocalization();
    game::CharacterNarrative* window = nullptr;
    {
        // The inner braces end the batch before the first check.
        plat::Engine::Batch batch(h.engine());
        auto& go = h.engine().createObject("Speech");
        window = &go.addComponent<game::CharacterNarrative>();
        go.addComponent<game::CharacterNarrativeController>();
    }
    ASSERT_NE(game::CharacterNarrativeController::Instance(), nullptr);
    h.step();
    EXPECT_FALSE(window->gameObject().activeSelf());
    int closed = 0;
    game::CharacterNarrativeController::Instance()->ShowDialog(line("Still here."), true, [&] { ++closed; });
    EXPECT_TRUE(window->isOpened());
    ASSERT_TRUE(test::SpeechDriver(h).closeSpeech());
    EXPECT_EQ(closed, 1);
}

} // namespace
