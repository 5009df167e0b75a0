#pragma once

#include "support/LocationFixture.h"

#include <string>

namespace test {

// The school code-item scene's walkthrough, played by gestures.
class SchoolCodeItemSteps : public virtual LocationFixture {
protected:
    // The teacher needs her glasses to see the code item in her hand.
    void giveTheTeacherHerGlasses() {
        play.tap("Teacher"); // she cannot see a thing
        EXPECT_FALSE(play.shown("CodeItem"));
        play.drag("Glasses", "Teacher");
        h.runFor(1.1f); // she puts them on
        play.tap("Teacher");
        waitUntilShown("CodeItem", 1.0f);
        play.tap("CodeItem");
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 8.0f)); // the closing line
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test
