#pragma once

#include "locations/part1/bedroom/ItemClickedSocks.h"
#include "locations/part1/bedroom/ItemLastMoon.h"
#include "support/LocationFixture.h"

namespace test {

// The bedroom's walkthrough: its finds and its ending, played by gestures.
class BedRoomSteps : public virtual LocationFixture {
protected:
    // Presses the joystick whenever the figure falls back below its start: the route over every
    // block; true at the flag, false at a loss.
    bool playToTheFlag() {
        const float start = play.at("Figure").y;
        // 0.4 of the game's units, as it is drawn at 0.68 of its size inside the TV.
        const float low = start - 0.4f * 0.68f;
        float last = start;
        play.tapNow("JoyStick");
        for (int frame = 0; frame < 60 * 15; ++frame) {
            if (!play.shown("MiniGame")) {
                return true; // the flag reached, the TV went off
            }
            if (play.shown("RedScreen")) {
                return false;
            }
            const float y = play.at("Figure").y;
            const bool falling = y < last;
            last = y;
            if (y < low && falling) {
                play.tapNow("JoyStick");
            } else {
                h.step();
            }
        }
        ADD_FAILURE() << "the run neither ended nor was lost";
        return false;
    }
    FindSteps bedRoomFinds() {
        return {
            {"Key",
             [&] {
                 play.swipe("Spider", game::SwipeDirection::down);
                 waitUntilShown("Key", 1.0f);
                 h.runFor(0.5f); // faded in
                 play.tap("Key");
             }},
            {"Star",
             [&] {
                 play.swipe("Telescope", game::SwipeDirection::right);
                 waitUntilShown("Star", 2.0f);
                 h.runFor(0.5f);
                 play.tap("Star");
             }},
            {"Socks",
             [&] {
                 play.swipe("Socks", game::SwipeDirection::left);
                 h.runFor(game::ItemClickedSocks::SLIDE_DURATION + 0.1f);
                 play.tap("Socks");
             }},
            {"Trophy",
             [&] {
                 play.tap("TVBody");
                 waitUntilShown("MiniGameUI", 3.0f);
                 h.runFor(1.6f); // the joystick up in its play pose
                 ASSERT_TRUE(playToTheFlag());
                 waitUntilShown("Trophy", 1.0f);
                 h.runFor(0.6f);
                 play.tap("Trophy");
             }},
        };
    }
    // The moonlight falls in and the moon glides to its place; the mirror slid into the light
    // reflects the ray and the portal opens.
    void openThePortal() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        h.runFor(game::ItemLastMoon::MOVE_DURATION + 0.1f);
        EXPECT_TRUE(play.shown("MoonLight"));
        play.dragTo("Mirror", {play.at("MoonLight").x, play.at("Mirror").y + 1.0f});
        EXPECT_TRUE(play.shown("Ray"));
        EXPECT_TRUE(play.shown("Portal"));
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f)); // the closing line
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test
