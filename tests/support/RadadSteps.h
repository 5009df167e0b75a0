/*
 * Plays one location by gestures: the totem, the photo and the other finds, then a timed obstacle
 * run and the talk that ends it. The find steps come back as a list of named lambdas that capture
 * this fixture, so they must run while it lives. The run is steered by polling: each pass measures
 * the gap to the next obstacle and either taps or steps the harness. The run starts only once the
 * clue is active, and the speech opening is what ends it.
 */
#pragma once

#include "playroom/runner/PlayerRadad.h"
#include "playroom/runner/RunnerObstacle.h"
#include "support/LocationFixture.h"

#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace test {

// Radad's walkthrough: his finds, the dream run and the talk, played by gestures.
class RadadSteps : public virtual LocationFixture {
protected:
    // The faces a totem segment can show, in its order.
    std::vector<std::string> faces(const std::string& segment) const {
        // Splits the layout's comma-separated text, so "a,b,c" gives three faces in that order. An
        // empty text gives an empty list, while the totem step reads entries 0 and 1 and so needs
        // at least two.
        std::vector<std::string> out;
        std::stringstream in(layout().tunableText(segment + "_faces"));
        for (std::string face; std::getline(in, face, ',');) {
            out.push_back(face);
        }
        return out;
    }
    FindSteps radadFinds() {
        return {
            {"Totem",
             [&] {
                 // The middle piece goes on before the top one, and the puzzle is waited for only
                 // after both are placed.
                 use("TotemMid", "TotemMidSpot");
                 use("TotemTop", "TotemTopSpot");
                 waitUntilShown("TotemGame");
                 h.runFor(0.3f);
                 scopeScreenTo({"TotemGame"});
                 for (const char* name : {"Segment0", "Segment1", "Segment2"}) {
                     // Back to the face the pieces showed: the first.
                     const auto shows = faces(name);
                     // A segment on its second face is swiped right, on any other wrong face left,
                     // and the picture is read again before each swipe. A segment already on its
                     // first face gets none. The limit of four keeps a segment that never comes
                     // round from looping for ever; the wait for the totem then fails instead.
                     for (int i = 0; i < 4 && play.pictureOf(name) != shows[0]; ++i) {
                         play.swipe(name, play.pictureOf(name) == shows[1] ? game::SwipeDirection::right
                                                                           : game::SwipeDirection::left);
                     }
                 }
                 ASSERT_TRUE(
                     play.runUntil([&] { return touchable("Totem"); }, 5.0f)); // burnt whole, put back
                 scopeScreenTo({});
                 h.runFor(0.3f);
                 play.tap("Totem");
             }},
            {"Photo",
             [&] {
                 use("Polaroid", "PhotoSpot");
                 play.tap("Shutter");
                 waitUntilShown("Photo", 1.0f);
                 h.runFor(0.8f); // out of the camera
                 play.tap("Photo");
             }},
            {"PressedFlower",
             [&] {
                 use("BookKey", "BookChest");
                 waitUntilShown("Book");
                 // Two page turns, each given time to finish before the next gesture.
                 for (int i = 0; i < 2; ++i) {
                     play.swipe("Book", game::SwipeDirection::left);
                     h.runFor(0.8f);
                 }
                 play.tap("PressedFlower");
             }},
            {"Potion",
             [&] {
                 use("Greens", "Mortar");
                 waitUntilShown("Potion", 2.5f);
                 play.tap("Potion");
             }},
            {"Necklace",
             [&] {
                 play.swipe("Spider", game::SwipeDirection::down);
                 play.tap("Necklace");
             }},
            {"Snail",
             [&] {
                 play.swipe("Leaf", game::SwipeDirection::right);
                 h.runFor(0.6f);
                 play.tap("Snail");
             }},
        };
    }

    // The horizontal gap from Radad to the nearest obstacle ahead, or infinity when there is none.
    // An obstacle up to 0.5 behind him still counts: with gaps of -0.8, -0.2 and 3.0 the answer is
    // -0.2, so no jump is aimed at the third until the second is well past.
    float nextObstacleDistance() {
        const float rx = at("Radad").x;
        float best = std::numeric_limits<float>::infinity();
        for (auto* o : e.findObjectsOfType<game::PlayRoom::RunnerObstacle>()) {
            const float dx = o->transform().position().x - rx;
            if (dx > -0.5f && dx < best) {
                best = dx;
            }
        }
        return best;
    }
    // The dreamer jumps in time over every obstacle until done holds.
    bool runWell(const std::function<bool()>& done, float seconds = 40.0f) {
        auto& runner = item<game::PlayRoom::PlayerRadad>("Radad");
        // The time limit becomes a number of loop passes; a pass makes either one tap or one step.
        const int frames = static_cast<int>(seconds / Harness::kFrameTime);
        for (int i = 0; i < frames; ++i) {
            // Tested before acting, so a run that is already over gets no further tap.
            if (done()) {
                return true;
            }
            const float dx = nextObstacleDistance();
            // The jump starts only from the ground and only with the obstacle between 1.1 and 1.7
            // ahead. Infinity fails the upper bound, so an empty track just steps on.
            if (!runner.isJumping && dx > 1.1f && dx < 1.7f) {
                play.pointer().tapObject("TapArea");
            } else {
                h.step();
            }
        }
        // The last pass may have been the one that finished the run.
        return done();
    }
    void startTheDream() {
        ASSERT_TRUE(
            play.runUntil([&] { return clueActivated() && shown("DreamBubble"); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        play.tap("DreamBubble");
        EXPECT_TRUE(play.shown("RunnerGame"));
        EXPECT_FALSE(play.shown("SleepingRadad")); // the dream takes the screen
        play.stopCheckingScreen();                 // a game played in time
    }
    // The dream run past the house; Radad wakes and talks with the sheriff.
    void dreamAndTalk() {
        startTheDream();
        // The open speech is the sign that the run is over, so it is the condition handed to the
        // runner.
        ASSERT_TRUE(runWell([&] { return speech->isOpened(); })); // awake
        EXPECT_TRUE(play.shown("SleepingRadad"));
        EXPECT_FALSE(shown("RunnerGame"));
        talk("RadadCloud", 4, true);
    }
};

} // namespace test
