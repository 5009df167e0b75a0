#pragma once

#include "support/LocationFixture.h"

#include <string>

namespace test {

// The backyard code-item scene's walkthrough, played by gestures.
class BackyardCodeItemSteps : public virtual LocationFixture {
protected:
    // The second swipe on the mailbox brings out the envelope with the code item.
    void takeTheEnvelopesCodeItem() {
        play.swipe("MailBox", game::SwipeDirection::left);
        h.runFor(0.6f);
        play.swipe("MailBox", game::SwipeDirection::left);
        h.runFor(1.1f); // the envelope comes out
        play.tap("CodeItem");
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 8.0f)); // the closing line
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test
