/*
 * Runs a cloud's typed text in a small engine scene, from Show to the last touch. The mesh holds a
 * whole part of the line and maxVisibleCharacters uncovers it letter by letter; a tap during
 * typing completes the part, a tap on a complete part brings the next, and the tap after the last
 * part runs the callback and hides the cloud. The helpers wait for these states instead of fixed
 * times, since the same tap means something else in each. The last tests await a cloud from
 * routines, alone and in turn with the speech window.
 */
#include "ui/narrative/NarrativeCloud.h"

#include "core/run/Location.h"
#include "core/texts/LocationSpecificText.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Utf16.h"
#include "support/Harness.h"
#include "support/SpeechDriver.h"
#include "ui/narrative/CharacterNarrative.h"
#include "ui/narrative/CharacterNarrativeController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Sets the message alone and no recording, so Show takes the typed path that these tests look at.
game::Narrative line(std::string text) {
    game::Narrative n;
    n.Message = std::move(text);
    return n;
}

// What the player can read now: the mesh text cut at the visible count, in UTF-16 units. A count
// far beyond the length, as on a completed part, gives the whole text.
std::string shown(plat::TextMesh& text) {
    return plat::Utf16::substring(text.text(), 0, text.maxVisibleCharacters());
}

// A character's cloud in the location, built with its default parts, under a main camera.
class CloudTest : public ::testing::Test {
protected:
    test::GameHarness h;
    game::NarrativeCloud* cloud = nullptr;
    // Built from h, so it has to be declared after it.
    test::SpeechDriver driver{h};

    void SetUp() override {
        h.initLocalization();
        plat::Log::clearRecent();
        auto& cam = h.engine().createObject("Main Camera");
        cam.addComponent<plat::Camera>().setMain(true);
        auto& holder = h.engine().createObject("MomCloud");
        holder.transform().setPosition({1.0f, 1.5f, 0.0f});
        cloud = &holder.addComponent<game::NarrativeCloud>();
        h.step();
        ASSERT_FALSE(holderActive()); // hidden until a show
    }
    game::NarrativeCloudTouchToType& typed() { return *cloud->_narrativeCloudTouchToType; }
    plat::TextMesh& text() { return *typed().messageText; }
    bool holderActive() { return cloud->gameObject().activeSelf(); }
    bool typedActive() { return typed().gameObject().activeSelf(); }
    // Waits until one to four letters are visible, so that the next tap falls within the typing.
    // The upper bound also rejects the huge count that a completed line leaves behind. A failed
    // ASSERT ends this helper, not the test that called it.
    void untilTyping() {
        ASSERT_TRUE(h.runUntil(
            [&] { return text().maxVisibleCharacters() >= 1 && text().maxVisibleCharacters() < 5; }));
    }
    // Typed out and counted complete (one letter interval after the last letter).
    void untilComplete(const std::string& part) {
        // The text alone matches as soon as the last letter is out. The count above 9999 shows
        // that the cloud itself regards the part as complete, so the next tap goes on instead of
        // finishing the typing.
        ASSERT_TRUE(h.runUntil([&] { return shown(text()) == part && text().maxVisibleCharacters() > 9999; }))
            << part;
    }
};

TEST_F(CloudTest, TouchesCompleteGoOnAndEndTheLineThenTheHolderAndTheCloudHide) {
    // 75 units and 20 units make 95, which is over the 80 that fit in one part. The cut comes
    // after "morning." and not after the earlier "here!", and the second part keeps its leading
    // space.
    const std::string first = "Sheriff, thank goodness you are here! My boy went out to play this morning.";
    const std::string second = " He never came back.";
    std::vector<std::string> order;
    // Records the active states at the moment of the call, which proves that the callback runs
    // before the holder and the typed cloud are hidden.
    cloud->Show(line(first + second), [&] {
        order.push_back(std::string("callback holder:") + (holderActive() ? "on" : "off") +
                        " cloud:" + (typedActive() ? "on" : "off"));
    });
    EXPECT_TRUE(holderActive());
    EXPECT_TRUE(cloud->isOpened());
    untilTyping();
    // This tap only completes the first part. The two checks that follow, 0.05 s and then 0.5 s
    // later, show that the cloud waits there for another touch.
    driver.tapCloud(*cloud);
    h.runFor(0.05f);
    EXPECT_EQ(shown(text()), first);
    h.runFor(0.5f);
    EXPECT_EQ(shown(text()), first);
    driver.tapCloud(*cloud);
    untilComplete(second);
    EXPECT_TRUE(order.empty());
    // On the last complete part a tap ends the line.
    driver.tapCloud(*cloud);
    h.step();
    EXPECT_EQ(order, std::vector<std::string>{"callback holder:on cloud:on"});
    EXPECT_FALSE(holderActive());
    EXPECT_FALSE(typedActive());
    EXPECT_FALSE(cloud->isOpened());
    EXPECT_TRUE(plat::Log::contains("Callback"));
    h.runFor(1.0f);
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(CloudTest, EightyUnitsAreOnePartEightyOneAreSplit) {
    const std::string first = "A sentence of fifty units that ends just about here."; // 52 units
    for (const bool split : {false, true}) {
        const int secondLength = split ? 29 : 28;
        // One space, the letters and a full stop: 28 units use 26 letters and give 52 + 28 = 80,
        // while 29 use 27 and give 81.
        const std::string second = " " + std::string(static_cast<std::size_t>(secondLength - 2), 'y') + ".";
        const std::string message = first + second;
        ASSERT_EQ(plat::Utf16::length(message), split ? 81 : 80);
        cloud->Show(line(message), nullptr);
        untilTyping();
        driver.tapCloud(*cloud);
        h.runFor(0.05f);
        // A tap uncovers the current part, so the visible text tells where the cut was made: the
        // whole message at 80 units, the first sentence alone at 81.
        EXPECT_EQ(shown(text()), split ? first : message);
        // Touches through whatever parts are left, so the next round starts from a closed cloud.
        ASSERT_TRUE(driver.closeCloud(*cloud));
    }
}

TEST_F(CloudTest, CloseNarrativeHidesWithoutTheCallbackAndALaterShowStartsAfresh) {
    int firstClosed = 0;
    int secondClosed = 0;
    cloud->Show(line("This line is cut short."), [&] { ++firstClosed; });
    untilTyping();
    // Unlike a close by touch, this hides both objects within the call and drops the callback. The
    // two seconds below would reveal a typing routine that still ran on to its end.
    cloud->CloseNarrative();
    EXPECT_FALSE(holderActive());
    EXPECT_FALSE(typedActive());
    h.runFor(2.0f);
    EXPECT_EQ(firstClosed, 0);
    cloud->Show(line("Fresh."), [&] { ++secondClosed; });
    // Right after Show the mesh is empty, so no letters of the interrupted line are left in view.
    EXPECT_EQ(text().text(), "");
    untilComplete("Fresh.");
    driver.tapCloud(*cloud);
    h.step();
    EXPECT_EQ(firstClosed, 0);
    EXPECT_EQ(secondClosed, 1);
}

TEST_F(CloudTest, ANewShowReplacesTheLineAndItsCallback) {
    int firstClosed = 0;
    int secondClosed = 0;
    cloud->Show(line("First."), [&] { ++firstClosed; });
    untilTyping();
    // Showing over an open line replaces its callback as well. The first one is dropped, not run,
    // so a caller that waits for it would not hear of the replacement.
    cloud->Show(line("Second."), [&] { ++secondClosed; });
    ASSERT_TRUE(driver.closeCloud(*cloud));
    EXPECT_EQ(firstClosed, 0);
    EXPECT_EQ(secondClosed, 1);
}

TEST_F(CloudTest, ALineWithoutCallbackStillHidesTheHolder) {
    cloud->Show(line("No one listens."), nullptr);
    ASSERT_TRUE(driver.closeCloud(*cloud));
    h.step();
    EXPECT_FALSE(holderActive());
}

TEST_F(CloudTest, ACallbackThatShowsTheNextLineKeepsItShown) {
    int secondClosed = 0;
    // The first close has to notice that its callback opened a new line. Hiding the holder
    // afterwards, as it does for a plain line, would take "Two." off the screen.
    cloud->Show(line("One."), [&] { cloud->Show(line("Two."), [&] { ++secondClosed; }); });
    untilComplete("One.");
    driver.tapCloud(*cloud);
    h.step();
    EXPECT_TRUE(holderActive());
    EXPECT_TRUE(typedActive());
    EXPECT_TRUE(cloud->isOpened());
    untilComplete("Two.");
    driver.tapCloud(*cloud);
    h.step();
    EXPECT_EQ(secondClosed, 1);
    EXPECT_FALSE(holderActive());
}

TEST_F(CloudTest, TheCloudStandsInFrontOfTheLocation) {
    cloud->Show(line("Depth."), nullptr);
    h.step();
    // The holder stands at z 0 and the typed cloud is placed at -29, while x stays that of the
    // holder.
    EXPECT_FLOAT_EQ(typed().transform().position().z, -29.0f);
    EXPECT_FLOAT_EQ(typed().transform().position().x, 1.0f);
}

// Waits for a cloud in a routine and notes the moment of its end. holderActiveAtEnd starts as
// true, so a false value can come only from the routine having run past its wait.
class CloudWaiter : public plat::Component {
public:
    bool done = false;
    plat::Routine wait(game::NarrativeCloud* cloud) {
        co_await cloud->ShowWaitForClose(line("Wait for my last word."));
        done = true;
        holderActiveAtEnd = cloud->gameObject().activeSelf();
    }
    bool holderActiveAtEnd = true;
};

TEST_F(CloudTest, ShowWaitForCloseEndsAfterTheLastTouchWithTheHolderHidden) {
    auto& waiter = h.engine().createObject("waiter").addComponent<CloudWaiter>();
    waiter.startRoutine(waiter.wait(cloud));
    h.runFor(3.0f);
    // With no touch the line is not closed by time, however long ago its typing ended.
    EXPECT_FALSE(waiter.done);
    ASSERT_TRUE(driver.closeCloud(*cloud));
    ASSERT_TRUE(h.runUntil([&] { return waiter.done; }, 3));
    EXPECT_FALSE(waiter.holderActiveAtEnd);
}

// The location's conversation between the sheriff's window and a cloud, closed by real taps.
class TalkingLocation : public game::Location {
public:
    game::LocName locName() const override { return game::LocName::LivingRoom; }
    // Not owned. It has to be set before talk starts, because the closing callback writes through
    // it without a check.
    std::vector<std::string>* log = nullptr;
    // The texts are taken by value and moved on, since the routine runs over many frames and must
    // not depend on the caller's list.
    plat::Routine talk(game::NarrativeCloud* cloud, std::vector<plat::LocalizedString> texts) {
        co_await MakeConversation(
            cloud, true, [this] { log->push_back("finished"); }, std::move(texts));
    }
};

TEST_F(CloudTest, ConversationAlternatesWindowAndCloudEachAfterThePreviousClosed) {
    auto& speechObject = h.engine().createObject("Speech");
    speechObject.addComponent<game::CharacterNarrativeController>();
    auto& window = speechObject.addComponent<game::CharacterNarrative>();
    auto& location = h.engine().createObject("LivingRoom").addComponent<TalkingLocation>();
    std::vector<std::string> log;
    location.log = &log;
    const game::LocationSpecificText texts;
    location.startRoutine(
        location.talk(cloud, {texts.sheriffSpeechAfterTV, texts.momSpeechAfterTV, texts.sheriffThanks}));
    // startRoutine runs up to the first wait at once, so the first text is in the window without a
    // step. The three texts then go to window, cloud and window.
    EXPECT_TRUE(window.isOpened());
    EXPECT_FALSE(holderActive());
    ASSERT_TRUE(driver.closeSpeech());
    h.step();
    EXPECT_FALSE(window.isOpened());
    EXPECT_TRUE(cloud->isOpened());
    untilComplete("Please hurry, Sheriff. He's all I've got.");
    driver.tapCloud(*cloud);
    // After a cloud closes, the next line needs a little time to open, hence the steps before the
    // window is checked.
    h.step(2);
    EXPECT_TRUE(window.isOpened());
    // The closing callback belongs to the whole conversation, so it has not run while the third
    // text is still open.
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(driver.closeSpeech());
    h.step();
    EXPECT_EQ(log, std::vector<std::string>{"finished"});
}

} // namespace
