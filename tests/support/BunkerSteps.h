#pragma once

#include "support/LocationFixture.h"

#include <string>

namespace test {

// The bunker's second visit, played by gestures.
class BunkerSteps : public virtual LocationFixture {
protected:
    // The second visit's panel: keys 2 and 3 up light every lamp; then the sheriff speaks and the
    // portal scene plays to its end.
    void solveThePanelAndGoThroughThePortal() {
        play.tap("Key2");
        h.runFor(2.9f);
        play.tap("Key3");
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 6.0f));
        scopeScreenTo({});
        ASSERT_TRUE(play.closeSpeech()); // the same words again
        ASSERT_TRUE(play.runUntil([&] { return !locationRuns(); }, 40.0f));
        h.runFor(0.5f);
        EXPECT_FALSE(speech->isOpened()); // no closing monologue
    }
};

} // namespace test
