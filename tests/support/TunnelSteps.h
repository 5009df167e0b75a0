#pragma once

#include "support/LocationFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace test {

// The tunnel's walkthrough: the opening talk, its finds, the light puzzle and the way out, played
// by gestures.
class TunnelSteps : public virtual LocationFixture {
protected:
    static constexpr int kTurns = 4;

    // The opening is a talk: once the sheriff's first line is closed as the opening line, Tolvan,
    // the sheriff and Tolvan again; then the search starts, with the bar's start scroll.
    void tunnelArrival() {
        talk("TolvanCloud", 3, false);
        h.runFor(kBarScroll);
    }
    static constexpr float kBarScroll = 1.5f;

    void findShell() {
        ASSERT_TRUE(play.runUntil([&] { return clipOf("Fish") == "see mirror"; }, 8.0f))
            << "the fish never jumps up";
        use("Mirror", "MirrorSpot");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Shell"); }, 1.0f));
        play.tap("Shell");
    }
    void findBucket() {
        for (int i = 0; i < layout().numbered("Icicle"); ++i) {
            play.tap("Icicle" + std::to_string(i));
            h.runFor(0.9f); // its fall to the floor
        }
        for (int i = 0; i < layout().numbered("IceShard"); ++i) {
            use("IceShard" + std::to_string(i), "BucketSpot");
        }
        ASSERT_TRUE(play.runUntil([&] { return touchable("Bucket"); }, 1.0f));
        play.tap("Bucket");
    }
    void findMushrooms() {
        play.swipe("BigRock", game::SwipeDirection::left);
        ASSERT_TRUE(play.runUntil([&] { return touchable("Mushrooms"); }, 2.0f)) << "the water never rises";
        play.tap("Mushrooms");
    }
    void findCrystal() {
        use("Torch", "IceSpot");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Crystal"); }, 3.0f)) << "the ice never melts";
        play.tap("Crystal");
    }
    void findPyramid() {
        for (int i = 0; i < layout().numbered("PyramidRock"); ++i) {
            use("PyramidRock" + std::to_string(i), "PyramidSpot");
        }
        ASSERT_TRUE(play.runUntil([&] { return touchable("Pyramid"); }, 1.0f));
        play.tap("Pyramid");
    }
    void findKey() {
        play.tap("Bat");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Key"); }, 1.0f)) << "the wings never open";
        play.tap("Key");
    }
    FindSteps tunnelFinds() {
        return {
            {"Shell", [&] { findShell(); }},         {"Bucket", [&] { findBucket(); }},
            {"Mushrooms", [&] { findMushrooms(); }}, {"Crystal", [&] { findCrystal(); }},
            {"Pyramid", [&] { findPyramid(); }},     {"Key", [&] { findKey(); }},
        };
    }

    // The state a light piece shows, read from its turn as the player sees it.
    int shownState(int element) const {
        const std::string name = "LightElement" + std::to_string(element);
        const float z = object(name).transform().localEulerAngles().z;
        const std::vector<int> turns = layout().tunableInts(name + "_turns");
        for (int k = 0; k < kTurns; ++k) {
            const float d =
                std::fmod(std::fabs(z - static_cast<float>(turns[static_cast<std::size_t>(k)])), 360.0f);
            if (d < 1.0f || d > 359.0f) {
                return k;
            }
        }
        ADD_FAILURE() << name << " stands at " << z << " degrees, none of its turns";
        return 0;
    }
    // Taps the piece until it shows the state (a tap turns it one state back).
    void turnTo(int element, int state) {
        const int taps = (shownState(element) - state + kTurns) % kTurns;
        for (int t = 0; t < taps; ++t) {
            play.tap("LightElement" + std::to_string(element));
        }
    }
    // The fewest taps that bring the piece onto one of its right states.
    void turnRight(int element) {
        const std::vector<int> right =
            layout().tunableInts("LightElement" + std::to_string(element) + "_right");
        int best = right.front();
        int fewest = kTurns;
        for (int r : right) {
            const int taps = (shownState(element) - r + kTurns) % kTurns;
            if (taps < fewest) {
                fewest = taps;
                best = r;
            }
        }
        turnTo(element, best);
    }
    void openTheLightPuzzle() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        talk("TolvanCloud", 2, false); // Tolvan brings the bomb; the sheriff wants it on the wall
        waitUntilShown("LightMiniGame", 2.0f);
        scopeScreenTo({"LightMiniGame"});
    }
    void lightTheChain() {
        for (int i = 0; i < layout().numbered("LightElement"); ++i) {
            turnRight(i);
        }
    }
    // Everything found: Tolvan's bomb, the light puzzle, the sheriff's line and the blast.
    void tunnelWayOut() {
        openTheLightPuzzle();
        lightTheChain();
        ASSERT_TRUE(play.runUntil([&] { return !shown("LightMiniGame"); }, 5.0f))
            << "the end show never ends";
        scopeScreenToTheGoal();
        talk("TolvanCloud", 1, true);
    }
};

} // namespace test
