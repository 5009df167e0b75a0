#pragma once

#include "locations/code_items/garage/CI_Typewriter.h"
#include "support/LocationFixture.h"

#include <string>

namespace test {

// The garage code-item scene's walkthrough, played by gestures.
class GarageCodeItemSteps : public virtual LocationFixture {
protected:
    void pullTheTools() {
        for (int i = 0; i < layout().numbered("Tool"); ++i) {
            play.swipe("Toolbox", game::SwipeDirection::up);
            h.runFor(0.7f);
        }
    }
    void giveBillyHisBra() {
        waitUntilShown("BraStrap");
        play.tap("BraStrap");
        h.runFor(3.0f); // out it flies and wobbles
        use("Bra", "Billy");
        ASSERT_TRUE(play.runUntil([&] { return touchable("BillyKey"); }, 3.0f))
            << "Billy never holds out his key";
    }
    // Billy's key opens the cabinet; the emptied box's key unlocks the typewriter.
    void unlockTheTypewriter() {
        pullTheTools();
        giveBillyHisBra();
        use("BillyKey", "CabinetLock");
        ASSERT_TRUE(play.runUntil([&] { return play.shown("Typewriter"); }, 1.0f));
        play.swipe("Toolbox", game::SwipeDirection::up); // the bra is out: the box is empty
        h.runFor(0.7f);
        use("ToolboxKey", "TypewriterLock");
        play.swipe("Spider", game::SwipeDirection::down); // the word it sat on
        h.runFor(0.8f);
        EXPECT_EQ(play.textOf("CodeNoteText"), game::CI_Typewriter::KEY_WORD);
    }
    void openTheTypewriter() {
        play.tap("Typewriter");
        scopeScreenTo({"TypewriterView"});
    }
    void type(const std::string& word) {
        for (char ch : word) {
            play.tap(std::string(1, ch));
        }
    }
    void typeOutTheCodeItem() {
        unlockTheTypewriter();
        openTheTypewriter();
        type(game::CI_Typewriter::KEY_WORD);
        h.runFor(1.1f); // the sheet lifts
        play.tap("CodeItem");
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 8.0f)); // the closing line
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test
