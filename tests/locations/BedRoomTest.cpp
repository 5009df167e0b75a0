#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "core/run/Game.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/tvjump/ItemJoyStick.h"
#include "interaction/puzzles/tvjump/MiniGame.h"
#include "interaction/puzzles/tvjump/MiniPlayer.h"
#include "locations/part1/bedroom/ItemClickedSocks.h"
#include "locations/part1/bedroom/ItemLastMoon.h"
#include "locations/part1/bedroom/ItemMirror.h"
#include "locations/part1/bedroom/ItemSpider.h"
#include "locations/part1/bedroom/LocBedRoom.h"
#include "locations/part1/bedroom/Telescope.h"
#include "locations/part1/school/LocSchool.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BedRoomSteps.h"
#include "ui/map/Map.h"

#include <algorithm>

namespace {

using game::SwipeDirection;

constexpr int kAllFound = 0b1111;

// The bedroom as the player reaches it: the living room done, opened from the default map.
class BedRoomVisitTest : public test::BedRoomSteps {
protected:
    int plays(const std::string& clip) {
        const auto& played = e.system<plat::AudioSystem>().played();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; }));
    }
    test::FindSteps everything() { return bedRoomFinds(); }
};

TEST_F(BedRoomVisitTest, WalkthroughFindsEverythingPlaysTheTVAndTheMoonlightOpensThePortalToTheSchool) {
    playThrough(game::LocName::BedRoom, test::Visit::first, everything(), [&] { openThePortal(); });

    // In story order the school is next, and its icon opens it.
    ASSERT_TRUE(play.runUntil(
        [&] { return maps->currentOpenedMap && maps->currentOpenedMap->isInteractionEnabled; }, 10.0f));
    EXPECT_EQ(maps->currentOpenedMap->GetActiveLocName(), static_cast<int>(game::LocName::School));
    ASSERT_TRUE(play.openLocationFromMap(game::LocName::School));
    EXPECT_NE(dynamic_cast<game::LocSchool*>(gm->game()->location()), nullptr);
}

TEST_F(BedRoomVisitTest, TheCompletedBedRoomIsPlayedAgainToThePortal) {
    playThrough(game::LocName::BedRoom, test::Visit::replay, everything(), [&] { openThePortal(); });
}

// The first visit (where a test stores it, with everything of the bedroom found already), started.
class BedRoomTest : public BedRoomVisitTest {
protected:
    void SetUp() override { openBedRoom(); }
    void openBedRoom(const std::function<void()>& before = {}) {
        open(game::LocName::BedRoom, test::Visit::first, before);
        startPlay();
    }

    game::MiniGame& jumpGame() { return item<game::MiniGame>("MiniGame"); }
    game::ItemJoyStick& joyStick() { return item<game::ItemJoyStick>("JoyStick"); }
    game::ItemMirror& mirror() { return item<game::ItemMirror>("Mirror"); }
    bool rayShown() { return shown("Ray"); }

    // The TV turned on by a click, the joystick up in its play pose and the overlay shown.
    void turnOnTV() {
        play.tap("TVBody");
        ASSERT_TRUE(play.runUntil(
            [&] { return jumpGame().ui && jumpGame().ui->gameObject().activeInHierarchy(); }, 3.0f));
        ASSERT_TRUE(joyStick().isPlayable && joyStick().isOnTop);
    }
    // The mirror held and slid to local x (its band is read in local x; the room's root is not
    // moved, so that is the finger's world x).
    void holdMirrorAt(float x) {
        play.pointer().pressObject("Mirror");
        h.step();
        mirror().dragged(glm::vec3(x, mirror().transform().position().y, 0.0f));
    }
};

TEST_F(BedRoomTest, TheOverlaysSkipEndsTheGameTurnsTheTVOffAndLeavesTheTrophy) {
    turnOnTV();
    EXPECT_EQ(plays("tvSwitchON"), 1);
    EXPECT_TRUE(shown("TurnOnEffect"));
    EXPECT_TRUE(shown("MiniGame"));
    EXPECT_TRUE(item<plat::Collider2D>("Figure").isTrigger());
    play.pointer().tapObject("JoyStick");
    ASSERT_TRUE(jumpGame().isGameStarted());
    EXPECT_EQ(plays("miniGameStart"), 1);

    const int skips = game::ResourceManager::shared().SkipsCount();
    play.tap("MiniGameSkipButton");
    EXPECT_EQ(game::ResourceManager::shared().SkipsCount(), skips - 1);
    EXPECT_TRUE(jumpGame().isFinishReached());
    EXPECT_FALSE(shown("MiniGame"));
    EXPECT_FALSE(shown("TurnOnEffect"));
    EXPECT_FALSE(shown("MiniGameUI"));
    EXPECT_FALSE(joyStick().isPlayable);
    h.runFor(game::ItemJoyStick::TO_ORIGIN_DURATION + 0.1f);
    EXPECT_LT(glm::distance(joyStick().transform().localPosition(), joyStick().originLocPos()), 1e-4f);
    EXPECT_FALSE(shown("OutsideClicker"));

    ASSERT_TRUE(play.runUntil([&] { return shown("Trophy"); }, 1.0f));
    h.runFor(0.6f);
    test::ScreenCheckOptions screen;
    screen.seenAs = play.screen().seenAs;
    EXPECT_SCREEN_OK(h, screen);
    // The TV is played once: a click on it now turns nothing on.
    play.pointer().tapObject("TVBody");
    h.runFor(1.0f);
    EXPECT_FALSE(shown("MiniGame"));
    play.tap("Trophy");
    EXPECT_EQ(storedMask(), 1 << 3);
}

// A touch beside the TV puts the joystick down while the TV stays on; the joystick comes back up.
TEST_F(BedRoomTest, TheJoystickPutDownComesBackUpAndTheTVStaysOn) {
    turnOnTV();
    play.pointer().tap({-7.0f, -2.6f});
    EXPECT_FALSE(joyStick().isOnTop);
    EXPECT_FALSE(shown("MiniGameUI"));
    EXPECT_TRUE(shown("MiniGame"));
    h.runFor(0.6f);
    play.pointer().tapObject("JoyStick");
    EXPECT_TRUE(joyStick().isOnTop);
    EXPECT_FALSE(jumpGame().isGameStarted());
}

struct SpiderSwipe {
    SwipeDirection direction;
    bool finishes;
};

class BedRoomSpiderTest : public BedRoomTest, public ::testing::WithParamInterface<SpiderSwipe> {};

// Any swipe drops the spider and shows the key; only its own direction finishes it.
TEST_P(BedRoomSpiderTest, ASwipeDropsTheSpiderAndShowsTheKey) {
    auto& spider = item<game::ItemSpider>("Spider");
    EXPECT_EQ(clipOf("Spider"), game::ItemSpider::IDLE_ANIM);
    EXPECT_FALSE(shown("Key"));
    play.tap("Spider");
    EXPECT_EQ(clipOf("Spider"), game::ItemSpider::DISTURBED_ANIM);
    ASSERT_TRUE(play.runUntil([&] { return clipOf("Spider") == game::ItemSpider::IDLE_ANIM; }, 1.0f));
    EXPECT_FALSE(shown("Key"));

    play.swipe("Spider", GetParam().direction);
    EXPECT_EQ(clipOf("Spider"), game::ItemSpider::MOVE_DOWN_ANIM);
    EXPECT_FALSE(touchable("Spider"));
    EXPECT_EQ(spider.isPlaced(), GetParam().finishes);
    EXPECT_EQ(plays("webTouchSound"), 1);
    ASSERT_TRUE(play.runUntil([&] { return shown("Key"); }, 1.0f));
    h.runFor(1.0f);
    // Dropped, it stays down: its clip's end does not bring the idle back.
    EXPECT_EQ(clipOf("Spider"), game::ItemSpider::MOVE_DOWN_ANIM);
    play.tap("Key");
    EXPECT_EQ(storedMask(), 1 << 0);
}

INSTANTIATE_TEST_SUITE_P(Directions, BedRoomSpiderTest,
                         ::testing::Values(SpiderSwipe{SwipeDirection::down, true},
                                           SpiderSwipe{SwipeDirection::up, false},
                                           SpiderSwipe{SwipeDirection::left, false},
                                           SpiderSwipe{SwipeDirection::right, false}));

struct TelescopeSwipe {
    SwipeDirection direction;
    bool turns;
    bool finishes;
};

class BedRoomTelescopeTest : public BedRoomTest, public ::testing::WithParamInterface<TelescopeSwipe> {};

// Up and down do nothing; right and left turn it and show the star; only its own finishes it.
TEST_P(BedRoomTelescopeTest, ASidewaysSwipeTurnsItAndShowsTheStar) {
    auto& telescope = item<game::Telescope>("Telescope");
    play.swipe("Telescope", GetParam().direction);
    EXPECT_EQ(clipOf("Telescope") == game::Telescope::TURN_ANIM, GetParam().turns);
    EXPECT_EQ(telescope.isPlaced(), GetParam().finishes);
    EXPECT_EQ(touchable("Telescope"), !GetParam().finishes);
    h.runFor(1.5f);
    EXPECT_EQ(shown("Star"), GetParam().turns);
    if (GetParam().turns) {
        play.tap("Star");
        EXPECT_EQ(storedMask(), 1 << 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, BedRoomTelescopeTest,
                         ::testing::Values(TelescopeSwipe{SwipeDirection::right, true, true},
                                           TelescopeSwipe{SwipeDirection::left, true, false},
                                           TelescopeSwipe{SwipeDirection::up, false, false},
                                           TelescopeSwipe{SwipeDirection::down, false, false}));

// A turn the wrong way leaves it free to turn again; the star it showed stays as it is (it is not
// faded in once more for every turn so far).
TEST_F(BedRoomTest, TheStarShowsOnceHoweverOftenTheTelescopeTurns) {
    play.swipe("Telescope", SwipeDirection::left);
    h.runFor(1.5f);
    ASSERT_TRUE(shown("Star"));
    plat::SpriteRenderer& star = item<plat::SpriteRenderer>("Star");
    ASSERT_EQ(star.color().a, 1.0f);
    for (int turn = 0; turn < 2; ++turn) {
        play.swipe("Telescope", SwipeDirection::left);
        float faintest = 1.0f;
        for (int frame = 0; frame < 90; ++frame) {
            h.step();
            faintest = std::min(faintest, star.color().a);
        }
        EXPECT_EQ(clipOf("Telescope"), game::Telescope::TURN_ANIM);
        EXPECT_EQ(faintest, 1.0f) << "turn " << turn;
    }
    play.tap("Star");
    EXPECT_EQ(storedMask(), 1 << 1);
}

TEST_F(BedRoomTest, TheSocksAreCollectedOnlyAfterThePushAndTakeNoTouchWhileSliding) {
    auto& socks = item<game::ItemClickedSocks>("Socks");
    const glm::vec3 before = socks.transform().localPosition();
    play.tap("Socks");
    EXPECT_EQ(storedMask(), 0);
    EXPECT_EQ(socks.transform().localPosition(), before);

    play.pointer().dragObject("Socks", at("Socks") + glm::vec2(-1.0f, 0.0f), 3); // a quick swipe
    EXPECT_TRUE(socks.isSwiped);
    EXPECT_FALSE(touchable("Socks"));
    EXPECT_EQ(plays("socksSwipe"), 1);
    play.pointer().tapObject("Socks"); // mid-slide
    EXPECT_EQ(storedMask(), 0);
    h.runFor(game::ItemClickedSocks::SLIDE_DURATION);
    EXPECT_TRUE(touchable("Socks"));
    EXPECT_NEAR(socks.transform().localPosition().x, socks.pointFinal.x, 1e-3f);
    EXPECT_NEAR(socks.transform().localPosition().y, socks.pointFinal.y, 1e-3f);

    // Pushed aside, a swipe is the wrong touch of a findable; a click collects them.
    const int wrong = plays("wrongClicked");
    play.swipe("Socks", SwipeDirection::left);
    EXPECT_GT(plays("wrongClicked"), wrong);
    EXPECT_EQ(storedMask(), 0);
    play.tap("Socks");
    EXPECT_EQ(storedMask(), 1 << 2);
}

TEST_F(BedRoomTest, TheMirrorDroppedInTheLightBeforeTheMoonShinesGoesBackWithoutARay) {
    const glm::vec3 origin = mirror().transform().localPosition();
    const float inLight = 0.5f * (mirror().leftLightPos + mirror().rightLightPos);
    holdMirrorAt(inLight);
    EXPECT_FALSE(rayShown());
    play.pointer().release();
    h.step();
    EXPECT_FALSE(mirror().isPlaced());
    EXPECT_EQ(mirror().transform().localPosition(), origin);
    EXPECT_FALSE(rayShown());
    EXPECT_FALSE(shown("Portal"));
    EXPECT_TRUE(touchable("Mirror"));
}

// Everything of the bedroom was found on an earlier visit: the goal is active from the start.
class BedRoomGoalTest : public BedRoomTest {
protected:
    void SetUp() override {
        openBedRoom([] { game::PlayerPrefs::SetInt("location_state_BedRoom", kAllFound); });
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        h.runFor(game::ItemLastMoon::MOVE_DURATION);
    }
};

enum class Edge { left, middle, right };

struct RayCase {
    const char* where;
    Edge from;    // of the light
    float offset; // local x past it
    bool shows;   // the ray, and the mirror stays when let go there
};

class BedRoomRayTest : public BedRoomGoalTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(BedRoomRayTest, TheRayShowsOnlyStrictlyInsideTheLight) {
    const glm::vec3 origin = mirror().transform().localPosition();
    const float left = mirror().leftLightPos;
    const float right = mirror().rightLightPos;
    const Edge from = GetParam().from;
    const float x = (from == Edge::left    ? left
                     : from == Edge::right ? right
                                           : 0.5f * (left + right)) +
                    GetParam().offset;
    holdMirrorAt(x);
    EXPECT_EQ(mirror().transform().localPosition().x, x);
    EXPECT_EQ(rayShown(), GetParam().shows);
    if (GetParam().shows) {
        auto& ray = item<plat::LineRenderer>("Ray");
        ASSERT_EQ(ray.positions().size(), 2u);
        EXPECT_EQ(glm::vec2(ray.positions()[0]), at("RayDest"));
        EXPECT_EQ(glm::vec2(ray.positions()[1]), at("ReflectionPoint"));
    }
    play.pointer().release();
    h.step();
    EXPECT_EQ(mirror().isPlaced(), GetParam().shows);
    EXPECT_EQ(rayShown(), GetParam().shows);
    EXPECT_EQ(shown("Portal"), GetParam().shows);
    if (!GetParam().shows) {
        EXPECT_EQ(mirror().transform().localPosition(), origin);
        EXPECT_TRUE(touchable("Mirror"));
    }
}

INSTANTIATE_TEST_SUITE_P(Band, BedRoomRayTest,
                         ::testing::Values(RayCase{"LeftOfTheLight", Edge::left, -0.3f, false},
                                           RayCase{"OnItsLeftEdge", Edge::left, 0.0f, false},
                                           RayCase{"JustInsideItsLeftEdge", Edge::left, 0.01f, true},
                                           RayCase{"InTheMiddle", Edge::middle, 0.0f, true},
                                           RayCase{"JustInsideItsRightEdge", Edge::right, -0.01f, true},
                                           RayCase{"OnItsRightEdge", Edge::right, 0.0f, false},
                                           RayCase{"RightOfTheLight", Edge::right, 0.3f, false}),
                         [](const ::testing::TestParamInfo<RayCase>& info) {
                             return std::string(info.param.where);
                         });

// The mirror slides only sideways, at the height the touch lifted it to.
TEST_F(BedRoomGoalTest, TheMirrorSlidesOnlySideways) {
    holdMirrorAt(-4.6f);
    const float y = mirror().transform().position().y;
    mirror().dragged({-4.0f, y + 2.0f, 0.0f});
    EXPECT_EQ(mirror().transform().position().y, y);
    EXPECT_EQ(mirror().transform().position().x, -4.0f);
    play.pointer().release();
}

} // namespace
