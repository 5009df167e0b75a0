#include "locations/part1/fest_city/Duck.h"
#include "locations/part1/fest_city/DuckGame.h"
#include "locations/part1/fest_city/FestCityScene.h"
#include "locations/part1/fest_city/GunControll.h"
#include "locations/part1/fest_city/LocFestCity.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/ui/TextMesh.h"
#include "support/ContentDriver.h"
#include "support/FindInTurn.h"
#include "support/ScreenChecks.h"
#include "support/StoryLocationFixture.h"
#include "ui/narrative/NarrativeCloud.h"

#include <algorithm>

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

enum class Act {
    hitUpDuck,
    shootFlippingDuck,
    shootBetweenDucks,
    pressDuringReload,
    waitReload,
    close,
    open
};
using StallState = game::DuckGameLogic::State;

// One run of the duck stall: what the player does after opening it, and what the stall then shows.
struct StallCase {
    const char* what;
    std::vector<Act> acts;
    const char* display;
    int toHit;
    int shots;
    int misses;
    StallState state;
};

// The duck stall opened by its keeper, its ducks and gun read as the stall holds them.
class DuckStallTest : public FestCityTest, public ::testing::WithParamInterface<StallCase> {
protected:
    game::DuckGame& game() { return item<game::DuckGame>("DuckGame"); }
    game::GunControll& gun() { return item<game::GunControll>("GunPanel"); }
    std::string display() { return item<plat::TextMesh>("BulletInfo").text(); }
    int events(const std::string& name) const {
        const auto& all = e.system<plat::AnalyticsService>().events();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const auto& ev) { return ev.name == name; }));
    }
    game::Duck& duck(int i) { return item<game::Duck>("Duck" + std::to_string(i)); }
    // The finger on the panel where the aim stands at world x.
    void shootAtX(float x) {
        const float t = (x - 4.1f) / 3.5f;
        play.click(play.pointer().toScreen({-8.0f + 16.0f * t, at("GunPanel").y}));
    }
    int waitForDuck(const std::function<bool(game::Duck&)>& wanted) {
        int found = -1;
        EXPECT_TRUE(play.runUntil(
            [&] {
                for (int i = 0; i < 4; ++i) {
                    if (wanted(duck(i))) {
                        found = i;
                        return true;
                    }
                }
                return false;
            },
            6.0f));
        return std::max(found, 0);
    }
    void act(Act a) {
        switch (a) {
        case Act::open:
            play.tap("StallKeeper");
            h.runFor(0.6f);
            break;
        case Act::hitUpDuck: {
            const int i = waitForDuck([](game::Duck& d) { return d.isReadyForShot(); });
            shootAtX(at("Duck" + std::to_string(i)).x);
            h.runFor(0.3f);
            break;
        }
        case Act::shootFlippingDuck: {
            const int i = waitForDuck([](game::Duck& d) {
                const float y = d.sr->transform().localScale().y;
                return d.state == game::Duck::DuckState::scaling && y > -0.8f && y < 0.8f;
            });
            shootAtX(at("Duck" + std::to_string(i)).x);
            h.runFor(0.3f);
            break;
        }
        case Act::shootBetweenDucks:
            shootAtX(5.875f);
            h.runFor(0.3f);
            break;
        case Act::pressDuringReload:
            shootAtX(5.4f);
            h.runFor(0.1f);
            break;
        case Act::waitReload: // down, loaded and up again
            h.runFor(1.5f);
            break;
        case Act::close:
            play.click(play.pointer().toScreen({0.0f, 3.0f})); // over the tent, beside the stall
            h.runFor(0.6f);
            break;
        }
    }
};

TEST_P(DuckStallTest, ShotsHitsMissesAndTheReloadAsAPlayerMeetsThem) {
    const StallCase& c = GetParam();
    act(Act::open);
    ASSERT_EQ(game().state(), StallState::playing);
    EXPECT_EQ(display(), "3/3");
    for (Act a : c.acts) {
        act(a);
    }
    EXPECT_EQ(display(), c.display);
    EXPECT_EQ(game().ducksCounter(), c.toHit);
    EXPECT_EQ(events("duck_game_shot"), c.shots);
    EXPECT_EQ(events("duck_game_missed"), c.misses);
    EXPECT_EQ(game().state(), c.state);
    if (c.state == StallState::playing) {
        EXPECT_TRUE(gun().col()->enabled()) << "the gun takes the finger again";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DuckStallTest,
    ::testing::Values(StallCase{"ThreeInARowWin",
                                {Act::hitUpDuck, Act::hitUpDuck, Act::hitUpDuck},
                                "0/3",
                                0,
                                3,
                                0,
                                StallState::won},
                      StallCase{"AMissAfterTwoHitsAsksForThreeAgain",
                                {Act::hitUpDuck, Act::hitUpDuck, Act::shootBetweenDucks, Act::waitReload},
                                "3/3",
                                3,
                                2,
                                1,
                                StallState::playing},
                      StallCase{"AMissAfterTwoHitsNeedsThreeMoreToWin",
                                {Act::hitUpDuck, Act::hitUpDuck, Act::shootBetweenDucks, Act::waitReload,
                                 Act::hitUpDuck, Act::hitUpDuck, Act::hitUpDuck},
                                "0/3",
                                0,
                                5,
                                1,
                                StallState::won},
                      StallCase{"AFlippingDuckIsAMiss",
                                {Act::hitUpDuck, Act::shootFlippingDuck, Act::waitReload},
                                "3/3",
                                3,
                                1,
                                1,
                                StallState::playing},
                      StallCase{"NoShotWhileTheGunReloads",
                                {Act::shootBetweenDucks, Act::pressDuringReload, Act::pressDuringReload,
                                 Act::waitReload},
                                "3/3",
                                3,
                                0,
                                1,
                                StallState::playing},
                      StallCase{"AfterTheReloadTheRunCountsAgain",
                                {Act::shootBetweenDucks, Act::waitReload, Act::hitUpDuck},
                                "2/3",
                                2,
                                1,
                                1,
                                StallState::playing},
                      StallCase{"ClosedInTheReloadItOpensWithAWorkingGun",
                                {Act::shootBetweenDucks, Act::close, Act::open, Act::hitUpDuck},
                                "2/3",
                                2,
                                1,
                                1,
                                StallState::playing}),
    [](const ::testing::TestParamInfo<StallCase>& info) { return std::string(info.param.what); });

} // namespace
