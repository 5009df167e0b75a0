/*
 * Feeds key changes and injected accelerations to the input and checks what a frame then reports.
 * Changes are collected between frames and take effect when a frame begins, so a test first
 * reports, then steps, then reads. The keyboard part covers held, pressed and released answers,
 * and the accelerometer part covers the resting value, injected values and the shaking driven by a
 * held key.
 */
#include "platform/input/PointerInput.h"
#include "support/Harness.h"
#include "support/PointerDriver.h"

#include <gtest/gtest.h>

namespace {

struct Frame {
    const char* report; // "+Space" down, "-Space" up, "" nothing, several separated by spaces
    bool down, pressed, released;
};

// Splits the text at spaces and sends each piece on as a key change, a leading '+' meaning down
// and any other sign up. For "+space -SPACE" the first piece ends at 6 and gives ("space", true);
// the second runs from 7 to the end at 13 and gives ("SPACE", false). Empty pieces are skipped, so
// "" reports nothing.
void report(plat::InputFeed& feed, const std::string& events) {
    std::size_t i = 0;
    while (i < events.size()) {
        std::size_t j = events.find(' ', i);
        if (j == std::string::npos) {
            j = events.size();
        }
        const std::string e = events.substr(i, j - i);
        if (!e.empty()) {
            feed.keyChanged(e.substr(1), e[0] == '+');
        }
        i = j + 1;
    }
}

TEST(Keyboard, StatePerFrame) {
    test::Harness h;
    test::PointerDriver driver(h);
    plat::PointerInput& in = driver.input();
    // The rows are consecutive frames of one run, so each row starts from the key state the row
    // before it left. Moving or inserting a row changes what the later ones should expect.
    const std::vector<Frame> frames = {
        {"", false, false, false},
        {"+Space", true, true, false},
        {"", true, false, false},
        {"+Space", true, false, false}, // key repeat changes nothing
        {"-Space", false, false, true},
        {"", false, false, false},
        {"+space -SPACE", true, true, false}, // a tap between two frames is not lost
        {"", false, false, true},
        {"-Space", false, false, false}, // a stray release
    };
    int n = 0;
    for (const Frame& f : frames) {
        report(in, f.report);
        h.step();
        SCOPED_TRACE(::testing::Message() << "frame " << n++ << " after \"" << f.report << "\"");
        EXPECT_EQ(in.keyboard().isDown("Space"), f.down);
        EXPECT_EQ(in.keyboard().wasPressed("Space"), f.pressed);
        EXPECT_EQ(in.keyboard().wasReleased("Space"), f.released);
    }
}

TEST(Keyboard, KeysAreIndependentAndCaseBlind) {
    plat::Keyboard k;
    k.keyChanged("Left", true);
    k.keyChanged("A", true);
    // Key changes show up in the answers after beginFrame, which the harness step stands in for in
    // the other tests.
    k.beginFrame();
    EXPECT_TRUE(k.isDown("left"));
    EXPECT_TRUE(k.wasPressed("a"));
    EXPECT_FALSE(k.isDown("Right"));
    k.keyChanged("Left", false);
    k.beginFrame();
    EXPECT_FALSE(k.isDown("Left"));
    EXPECT_TRUE(k.wasReleased("Left"));
    EXPECT_TRUE(k.isDown("A"));
    // A is still held from the first frame, but its press belonged to that frame alone.
    EXPECT_FALSE(k.wasPressed("A"));
    k.clear();
    EXPECT_FALSE(k.isDown("A"));
}

TEST(Accelerometer, RestsFacingUp) {
    test::Harness h;
    test::PointerDriver driver(h);
    h.step();
    EXPECT_EQ(driver.input().accelerometer().acceleration(), glm::vec3(0, 0, -1));
}

TEST(Accelerometer, InjectionOverridesTheNextFrames) {
    test::Harness h;
    test::PointerDriver driver(h);
    auto& acc = driver.input().accelerometer();
    acc.inject({1, 2, 3}, 2);
    h.step();
    EXPECT_EQ(acc.acceleration(), glm::vec3(1, 2, 3));
    h.step();
    EXPECT_EQ(acc.acceleration(), glm::vec3(1, 2, 3));
    h.step();
    EXPECT_EQ(acc.acceleration(), glm::vec3(0, 0, -1));
    // Neither a non-finite vector nor a count of zero frames may replace the resting value.
    acc.inject({NAN, 0, 0});
    acc.inject({0, 0, 0}, 0);
    h.step();
    EXPECT_EQ(acc.acceleration(), glm::vec3(0, 0, -1));
}

TEST(Accelerometer, HeldShakeKeyShakesEveryFrameAndRepeats) {
    auto run = [](const std::string& key) {
        test::Harness h;
        test::PointerDriver driver(h);
        auto& acc = driver.input().accelerometer();
        // The run with "S" leaves the shake key unset, so it also checks that S is the default.
        if (key != "S") {
            acc.setShakeKey(key);
        }
        driver.input().keyChanged(key, true);
        std::vector<glm::vec3> seen;
        for (int i = 0; i < 8; ++i) {
            h.step();
            seen.push_back(acc.acceleration());
            EXPECT_TRUE(acc.shaking());
            // Strong enough for a shake detector (3.6 g), and the direction swings each frame.
            EXPECT_GE(glm::dot(seen.back(), seen.back()), 3.6f * 3.6f);
            if (i > 0) {
                // A negative product means that x changed sign since the last frame; a zero x
                // would fail as well.
                EXPECT_LT(seen[i].x * seen[i - 1].x, 0.0f);
            }
        }
        driver.input().keyChanged(key, false);
        h.step();
        EXPECT_EQ(acc.acceleration(), glm::vec3(0, 0, -1));
        EXPECT_FALSE(acc.shaking());
        return seen;
    };
    // Two fresh harnesses must give exactly the same vectors, and the choice of key must not alter
    // them.
    EXPECT_EQ(run("S"), run("S"));
    EXPECT_EQ(run("S"), run("K"));
}

} // namespace
