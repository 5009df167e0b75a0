#pragma once

#include "locations/part1/fest_city/LocFestCity.h"
#include "platform/scene/Transform.h"
#include "support/LocationFixture.h"
#include "ui/narrative/NarrativeCloud.h"

#include <string>

namespace test {

// The festival town's walkthrough: its finds and its ending, played by gestures.
class FestCitySteps : public virtual LocationFixture {
protected:
    const plat::Transform& node(const std::string& name) const {
        return nodeNamed(location<game::LocFestCity>()->gameObject(), name);
    }

    // A duck stands up over the counter: its picture is the right way up.
    bool duckUp(int i) {
        const std::string name = "Duck" + std::to_string(i) + "Sprite";
        return shown(name) && node(name).localScale().y > 0.99f;
    }
    // The finger on the gun panel where the aim stands over duck i, pressed and let go.
    void shootAt(int i) {
        const float duckX = at("Duck" + std::to_string(i)).x;
        const float t = (duckX - 4.1f) / 3.5f;
        const glm::vec2 finger{-8.0f + 16.0f * t, at("GunPanel").y};
        play.click(play.pointer().toScreen(finger));
    }
    // Waits for a duck to stand up and shoots it.
    void shootAnUpDuck() {
        int up = -1;
        ASSERT_TRUE(play.runUntil(
            [&] {
                for (int i = 0; i < 4; ++i) {
                    if (duckUp(i)) {
                        up = i;
                        return true;
                    }
                }
                return false;
            },
            6.0f));
        h.runFor(0.05f);
        shootAt(up);
        h.runFor(0.3f); // the recoil
    }

    // The boy's tip: the sheriff's three lines and the boy's two, each closed in turn.
    void theBoysTip() {
        for (int line = 0; line < 5; ++line) {
            SCOPED_TRACE("line " + std::to_string(line));
            if (line % 2 == 1) {
                ASSERT_TRUE(
                    play.runUntil([&] { return item<game::NarrativeCloud>("BoyCloud").isOpened(); }, 3.0f));
                ASSERT_TRUE(play.closeCloud("BoyCloud"));
            } else {
                ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f));
                ASSERT_TRUE(play.closeSpeech());
            }
        }
    }
    void findRabbit() {
        for (const char* balloon : {"Balloon0", "Balloon1", "Balloon2"}) {
            use(balloon, "BoyWithBalls");
        }
        play.swipe("RecycleBin", game::SwipeDirection::up);
        h.runFor(1.1f); // the balloon rises out of the bin
        use("YellowBalloon", "BoyWithBalls");
        ASSERT_TRUE(play.runUntil([&] { return shown("RabbitHat"); }, 3.0f));
        play.dragTo("RabbitHat", at("RabbitHat") + glm::vec2(0.0f, 2.2f));
        h.runFor(0.7f); // the rabbit's jump
        play.tap("Rabbit");
    }
    void findDonut() {
        play.doubleTap("RecycleBin");
        play.tap("Donut");
    }
    void findHeart() {
        for (const char* flower : {"Flower0", "Flower1", "Flower2"}) {
            play.swipe(flower, game::SwipeDirection::up);
            h.runFor(0.9f);
        }
        use("Scissors", "RibbonTied");
        use("Ribbon", "Vase", 0.32f);
        use("Bouquet", "SweetCouple", 0.32f);
        h.runFor(0.3f);
        play.tap("Heart");
    }
    void findWorm() {
        play.doubleTap("Woodpecker");
        ASSERT_TRUE(play.runUntil([&] { return shown("WormInWood"); }, 3.0f));
        play.tap("WormInWood");
    }
    void findHotDog() {
        use("Money", "Tubzik");
        h.runFor(2.6f); // the hand takes the money and hands over the hot dog
        play.tap("HotDog");
    }
    void findBear() {
        play.tap("StallKeeper");
        h.runFor(0.6f); // the panel rises
        for (int i = 0; i < 3; ++i) {
            shootAnUpDuck();
        }
        ASSERT_TRUE(play.runUntil([&] { return shown("Bear"); }, 2.0f));
        h.runFor(1.8f); // out from behind the stall
        play.tap("Bear");
    }
    FindSteps festCityFinds() {
        return {
            {"Rabbit", [&] { findRabbit(); }}, {"Donut", [&] { findDonut(); }},
            {"Heart", [&] { findHeart(); }},   {"WormInWood", [&] { findWorm(); }},
            {"HotDog", [&] { findHotDog(); }}, {"Bear", [&] { findBear(); }},
        };
    }
    // Everything found, the flap of the big tent opens; the lollipop makes the boy talk, the storm
    // puts out the lights and opens the portal, and the sheriff's closing line is said.
    void stormAndPortal() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        EXPECT_TRUE(play.shown("FlapOpen"));
        use("Lollipop", "LollipopBoy", 0.32f);
        theBoysTip();
        ASSERT_TRUE(play.runUntil([&] { return play.shown("Portal"); }, 4.0f));
        EXPECT_FALSE(play.shown("Lights0Bulb0On"));
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 4.0f)); // the closing line
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test
