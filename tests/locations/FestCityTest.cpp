#include "locations/part1/fest_city/FestCityScene.h"
#include "locations/part1/fest_city/LocFestCity.h"
#include "platform/scene/Transform.h"
#include "support/ContentDriver.h"
#include "support/FindInTurn.h"
#include "support/ScreenChecks.h"
#include "support/StoryLocationFixture.h"
#include "ui/narrative/NarrativeCloud.h"

namespace {

using game::SwipeDirection;

// The festival town opened from the default map, the story done up to the arcade.
class FestCityTest : public test::StoryLocationFixture<game::LocFestCity> {
protected:
    void SetUp() override { open(game::LocName::FestCity, game::festCityLayoutPath()); }
    int found() const { return StoryLocationFixture::found(game::LocName::FestCity); }

    // A duck stands up over the counter: its picture is the right way up.
    bool duckUp(int i) {
        const std::string name = "Duck" + std::to_string(i) + "Sprite";
        return shown(name) && test::nodeNamed(loc->gameObject(), name).localScale().y > 0.99f;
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

    void findRabbit() {
        for (const char* balloon : {"Balloon0", "Balloon1", "Balloon2"}) {
            use(balloon, "BoyWithBalls");
        }
        play.swipe("RecycleBin", SwipeDirection::up);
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
            play.swipe(flower, SwipeDirection::up);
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
};

TEST_F(FestCityTest, WalkthroughFindsEverythingAndTheLollipopBringsTheStormAndThePortal) {
    const test::FindSteps steps{
        {"Rabbit", [&] { findRabbit(); }}, {"Donut", [&] { findDonut(); }},   {"Heart", [&] { findHeart(); }},
        {"Worm", [&] { findWorm(); }},     {"HotDog", [&] { findHotDog(); }}, {"Bear", [&] { findBear(); }},
    };
    test::ScreenCheckOptions screen;
    screen.seenAs = test::seenAsIn(game::festCityLayoutPath());
    EXPECT_SCREEN_OK(h, screen);
    test::findInTurn(
        h, steps, [&] { return found(); }, screen);
    ASSERT_TRUE(play.runUntil([&] { return clue; }, kLastItemShow + 1.0f));
    EXPECT_TRUE(shown("FlapOpen"));
    use("Lollipop", "LollipopBoy", 0.32f);
    for (int line = 0; line < 5; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        if (line % 2 == 1) {
            auto& cloud = item<game::NarrativeCloud>("BoyCloud");
            ASSERT_TRUE(play.runUntil([&] { return cloud.isOpened(); }, 3.0f));
            ASSERT_TRUE(test::SpeechDriver(h).closeCloud(cloud));
        } else {
            ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f));
            ASSERT_TRUE(play.closeSpeech());
        }
    }
    ASSERT_TRUE(play.runUntil([&] { return shown("Portal"); }, 4.0f));
    EXPECT_FALSE(shown("Lights0Bulb0On"));
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 4.0f)); // the closing line
    endsOnTheMap(game::LocName::FestCity);
}

} // namespace
