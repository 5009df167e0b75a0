/*
 * Plays a safe with three digit buttons through taps in a scene, from drawing the start values to
 * the unlock event. A button's click changes its number and its text, after which the safe
 * compares the shown digits with the code. The tests call setUp on the safe after the fixture has
 * connected, stepped and initialized the objects, and most then turn the buttons by tapping.
 */
#include "interaction/goals/ItemSafeBase.h"
#include "interaction/goals/ItemSafeNumBtn.h"
#include "interaction/InteractionScene.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A lock body with three digit buttons in a row, each showing its value.
class DigitLockTest : public test::InteractionScene {
protected:
    game::ItemSafeBase* safe = nullptr;
    std::vector<game::ItemSafeNumBtn*> buttons;
    int unlocked = 0;
    int bodyClicks = 0;

    void SetUp() override {
        InteractionScene::SetUp();
        safe = &item<game::ItemSafeBase>("Safe", {0, 3});
        for (int i = 0; i < 3; ++i) {
            // The buttons stand at x = -2, 0 and 2, and the safe's body above them at y = 3, so a
            // tap reaches one object.
            auto& b = item<game::ItemSafeNumBtn>("Btn" + std::to_string(i), {-2.0f + 2.0f * i, 0});
            b.numText = &b.gameObject().addComponent<plat::Text>();
            buttons.push_back(&b);
            safe->btns.emplace_back(&b);
        }
        safe->doorOpened = &e.createObject("Opened", &safe->gameObject());
        safe->doorClosed = &e.createObject("Closed", &safe->gameObject());
        safe->OnSafeUnlocked.addListener([this] { ++unlocked; });
        safe->OnSafeClicked.addListener([this] { ++bodyClicks; });
        h.step();
        safe->InitializeItem(nullptr);
        for (auto* b : buttons) {
            b->InitializeItem(nullptr);
        }
    }

    // Clicks a button until it shows value.
    void turnTo(int i, int value) {
        // Codes here use digits up to 9, so nine taps at most bring up a value. The guard ends the
        // loop if the number does not change as expected.
        for (int guard = 0; buttons[i]->CurrentNumber() != value && guard < 20; ++guard) {
            pointer.tapObject("Btn" + std::to_string(i));
            h.runFor(0.45f); // no double clicks
        }
    }
};

TEST_F(DigitLockTest, OpensOnTheClickThatCompletesTheCode) {
    safe->setUp({4, 0, 9}, 9);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(buttons[i]->CurrentNumber(), safe->password()[i]) << "button " << i;
        EXPECT_EQ(buttons[i]->index(), i);
        EXPECT_EQ(buttons[i]->numText->text(), std::to_string(buttons[i]->CurrentNumber()));
    }
    // Button 1 is turned last. Since it starts on a digit other than its own, the lock cannot open
    // before then.
    turnTo(2, 9);
    turnTo(0, 4);
    EXPECT_EQ(unlocked, 0);
    // Drops earlier messages, so the ones checked below come from turning button 1.
    plat::Log::clearRecent();
    turnTo(1, 0);
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(plat::Log::contains("btns[1].CurrentNumber: 0"));
    EXPECT_TRUE(plat::Log::contains("-------------------"));
    EXPECT_EQ(buttons[1]->numText->text(), "0");
    EXPECT_EQ(commonClip(), "justClicked");

    // The lock stays as it is: a click on and back to the code raises it again.
    EXPECT_TRUE(buttons[0]->attachedCollider()->enabled());
    // Ten clicks take button 0 from 4 through 9 and 0 back to 4. The code is complete again just
    // at the last one, which adds a single unlock.
    for (int k = 0; k < 10; ++k) {
        pointer.tapObject("Btn0");
        h.runFor(0.45f);
    }
    EXPECT_EQ(unlocked, 2);
}

TEST_F(DigitLockTest, ButtonWrapsFromItsHighestValueToZero) {
    buttons[0]->Setup(0, 9, 9);
    pointer.tapObject("Btn0");
    EXPECT_EQ(buttons[0]->CurrentNumber(), 0);
    buttons[0]->ChangeNumber();
    EXPECT_EQ(buttons[0]->CurrentNumber(), 1);
    EXPECT_EQ(buttons[0]->numText->text(), "0"); // the bare step shows nothing
}

TEST_F(DigitLockTest, StartValuesNeverEqualTheCode) {
    safe->setUp({0, 1, 0}, 1);
    // With 1 as the highest value, the one digit left for a code of 0 is 1, and for a code of 1 it
    // is 0. The draw is random, so it is repeated.
    for (int round = 0; round < 50; ++round) {
        EXPECT_EQ(safe->GetInitialValue(0), 1);
        EXPECT_EQ(safe->GetInitialValue(1), 0);
    }
}

TEST_F(DigitLockTest, BodyClickDoorsAndButtonSwitches) {
    safe->setUp({1, 2, 3}, 9);
    pointer.tapObject("Safe");
    EXPECT_EQ(bodyClicks, 1);
    // The doors switch on request; the code has not been entered at this point.
    safe->openSafe(true);
    EXPECT_TRUE(safe->doorOpened->activeSelf());
    EXPECT_FALSE(safe->doorClosed->activeSelf());
    safe->enableButtonsInteraction(false);
    for (auto* b : buttons) {
        EXPECT_FALSE(b->attachedCollider()->enabled());
    }
}

TEST_F(DigitLockTest, SetUpTwiceSubscribesTwice) {
    safe->setUp({1, 2, 3}, 9);
    // The second call adds another subscription to the button clicks, so the one click that
    // completes the code raises the event twice.
    safe->setUp({1, 2, 3}, 9);
    turnTo(0, 1);
    turnTo(1, 2);
    turnTo(2, 3);
    EXPECT_EQ(unlocked, 2);
}

TEST_F(DigitLockTest, HighestValueZeroWithACodeOfZeroEndsTheDraw) {
    safe->setUp({0, 0, 0}, 0); // no start value can differ from the code: the draw must not spin
    for (auto* b : buttons) {
        EXPECT_EQ(b->CurrentNumber(), 0);
    }
    EXPECT_TRUE(plat::Log::contains("no start value differs from the code"));
}

TEST_F(DigitLockTest, CodeLongerThanTheButtonsNeverMatchesAndReadsNoFurther) {
    safe->setUp({1, 1, 1, 1, 1}, 1);
    for (auto* b : buttons) {
        // Every button now shows 1 and agrees with the first three code digits, so it is the two
        // digits without a button that prevent the match.
        b->Setup(b->index(), 1, 1);
    }
    EXPECT_FALSE(safe->isPasswordMatched());
    safe->btnClicked(0);
    EXPECT_EQ(unlocked, 0);
}

} // namespace
