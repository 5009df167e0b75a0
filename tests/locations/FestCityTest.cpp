/*
 * Plays the festival town through simulated taps, swipes, drags and frame steps, then checks what
 * is shown, how far things have moved and which animations, sounds and analytics events resulted.
 * The fixtures build on one another: the first supplies the finds for whole walkthroughs, the next
 * opens the town and starts play, and two more add the storm ending and the duck stall.
 * Expectations belong to the moment between two waits, so changing a wait changes which phase of a
 * movement is checked. The stall's runs are a table of actions and results, played by one
 * parameterised test.
 */
#include "core/progress/DataManager.h"
#include "core/run/Findable.h"
#include "core/sound/SoundManager.h"
#include "locations/part1/fest_city/BoyWithBalls.h"
#include "locations/part1/fest_city/Duck.h"
#include "locations/part1/fest_city/DuckGame.h"
#include "locations/part1/fest_city/FestCityScene.h"
#include "locations/part1/fest_city/GunControll.h"
#include "locations/part1/fest_city/ItemBouquet.h"
#include "locations/part1/fest_city/ItemBoyChups.h"
#include "locations/part1/fest_city/ItemFestRecycle.h"
#include "locations/part1/fest_city/ItemHotDogTubzik.h"
#include "locations/part1/fest_city/ItemLastFestCity.h"
#include "locations/part1/fest_city/ItemRabbitHat.h"
#include "locations/part1/fest_city/ItemRibbon.h"
#include "locations/part1/fest_city/ItemSweetCouple.h"
#include "locations/part1/fest_city/ItemWoodpeaker.h"
#include "locations/part1/fest_city/Lightbulb.h"
#include "locations/part1/fest_city/LightsController.h"
#include "locations/part1/fest_city/LocFestCity.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/ui/TextMesh.h"
#include "support/FestCitySteps.h"
#include "ui/narrative/NarrativeCloud.h"

#include <algorithm>
#include <cmath>

namespace {

using game::SwipeDirection;

// The festival town as the player reaches it: the story done up to the arcade, opened from the map.
class FestCityVisitTest : public test::FestCitySteps {
protected:
    test::FindSteps everything() { return festCityFinds(); }
};

// The goal is handed over as a callback, so the first visit and the replay share the same finds
// and the same storm and differ only in the kind of visit.
TEST_F(FestCityVisitTest, WalkthroughFindsEverythingAndTheLollipopBringsTheStormAndThePortal) {
    playThrough(game::LocName::FestCity, test::Visit::first, everything(), [&] { stormAndPortal(); });
}

TEST_F(FestCityVisitTest, TheCompletedTownIsPlayedAgainToThePortal) {
    playThrough(game::LocName::FestCity, test::Visit::replay, everything(), [&] { stormAndPortal(); });
}

// The first visit, started.
class FestCityTest : public FestCityVisitTest {
protected:
    void SetUp() override {
        open(game::LocName::FestCity);
        startPlay();
    }
};

// Folds the z angle into the range above -180 up to 180 degrees, so that small turns either way
// compare as small numbers. A reading of 350 becomes 710, then 350 after fmod, and comes back as
// -10; a reading of -10 ends at -10 as well.
float angleOf(const plat::Transform& t) {
    const float z = std::fmod(t.eulerAngles().z + 360.0f, 360.0f);
    return z > 180.0f ? z - 360.0f : z;
}

TEST_F(FestCityTest, TheWheelTurnsOnlyUpOrDownOnFromWhereItIsAndItsSeatsStayLevel) {
    const plat::Transform& wheel = node("Wheel");
    // Sideways swipes must leave the wheel at 0. The wait after them gives a turn that was started
    // after all the time to show in the angle.
    for (SwipeDirection d : {SwipeDirection::left, SwipeDirection::right}) {
        play.swipe("Wheel", d);
    }
    h.runFor(1.6f);
    EXPECT_NEAR(angleOf(wheel), 0.0f, 1e-3f);

    // Called after each frame of the upward turns and not just at rest, so a seat that tilts with
    // the wheel and is levelled later still fails. The message carries the wheel's angle to show
    // where in the turn it happened.
    auto seatsLevel = [&] {
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(angleOf(node("Seat" + std::to_string(i))), 0.0f, 0.01f)
                << "seat " << i << " at wheel angle " << angleOf(wheel);
        }
    };
    play.swipe("Wheel", SwipeDirection::up);
    for (int f = 0; f < 30; ++f) {
        h.step();
        seatsLevel();
    }
    // The two bounds prove that the wheel is caught in mid-turn: above 5 degrees it has clearly
    // started, below 80 it has not finished its step. Without that, the next swipe would only test
    // a start from rest.
    const float reached = angleOf(wheel);
    EXPECT_GT(reached, 5.0f);
    EXPECT_LT(reached, 80.0f);
    play.swipe("Wheel", SwipeDirection::up); // on from the angle reached
    for (int f = 0; f < 100; ++f) {
        h.step();
        seatsLevel();
    }
    // 80 degrees on from where the swipe found it, a few frames of turning after the angle read.
    EXPECT_GT(angleOf(wheel), reached + 80.0f - 0.01f);
    // Since reached is below 80, this limit stays below 165, inside the range where angleOf does
    // not wrap to negative values. A larger step or a later reading could cross 180 and break both
    // comparisons.
    EXPECT_LT(angleOf(wheel), reached + 85.0f);
    play.swipe("Wheel", SwipeDirection::down);
    h.runFor(1.6f);
    seatsLevel();
    // The wheel's back is a separate node, so its angle is compared with the front's after turns
    // in both directions.
    EXPECT_NEAR(angleOf(node("WheelBack")), angleOf(wheel), 0.01f);
}

// Three balloons only raise the counter; the fourth starts the flight. The hat's appearance is
// tied to the end of that flight, so it is checked before the fourth balloon, just after it and
// once the boy is up.
TEST_F(FestCityTest, TheBoyFliesWithTheFourthBalloonOnlyAndTheHatWaitsForHisFlight) {
    auto& boy = item<game::BoyWithBalls>("BoyWithBalls");
    EXPECT_FALSE(shown("RabbitHat"));
    for (const char* balloon : {"Balloon0", "Balloon1", "Balloon2"}) {
        use(balloon, "BoyWithBalls");
    }
    h.runFor(2.0f);
    EXPECT_EQ(boy.ballCounter, 3);
    EXPECT_FALSE(shown("RabbitHat"));
    EXPECT_TRUE(shown("BallParent"));
    // The fourth balloon is in the bin and appears when the bin is opened. The wait lets it finish
    // rising, because its collider is on only after that.
    play.swipe("RecycleBin", SwipeDirection::up);
    h.runFor(1.1f);
    use("YellowBalloon", "BoyWithBalls");
    EXPECT_FALSE(shown("BallParent"));
    EXPECT_EQ(boy.skAnim->currentAnimationName(), game::BoyWithBalls::MOVING_UP);
    EXPECT_FALSE(shown("RabbitHat")) << "until he is up";
    h.runFor(1.6f);
    EXPECT_TRUE(shown("RabbitHat"));
    EXPECT_EQ(boy.skAnim->currentAnimationName(), game::BoyWithBalls::IDLING_UP);
    // Calls the item directly, as the scene's balloons are used up by now. The counter must stay
    // at 4 and the animation must not fall back to the flight.
    boy.activateItemFunctionality(); // a fifth balloon
    EXPECT_EQ(boy.ballCounter, 4);
    EXPECT_EQ(boy.skAnim->currentAnimationName(), game::BoyWithBalls::IDLING_UP);
}

// Needs the whole balloon sequence first, because the hat is not shown until the boy has flown.
// Then come two pulls that are too short and one that is long enough.
TEST_F(FestCityTest, TheRabbitsEarsSpringBackWhenTheHatIsLetGoEarlyAndStretchAgainOnTheNextPull) {
    auto& hat = item<game::ItemRabbitHat>("RabbitHat");
    for (const char* balloon : {"Balloon0", "Balloon1", "Balloon2"}) {
        use(balloon, "BoyWithBalls");
    }
    play.swipe("RecycleBin", SwipeDirection::up);
    h.runFor(1.1f);
    use("YellowBalloon", "BoyWithBalls");
    ASSERT_TRUE(play.runUntil([&] { return shown("RabbitHat"); }, 3.0f)); // the boy has flown
    const auto stretches = [&] { return timesPlayed("rabbitStretch"); };
    // Read once, before the first pull, so the three drags aim at fixed points above the same
    // place: 0.8 is too short to free the rabbit, and 2.2 is enough.
    const glm::vec2 start = at("RabbitHat");
    play.dragTo("RabbitHat", start + glm::vec2(0.0f, 0.8f));
    EXPECT_FALSE(hat.isRabbitOut);
    EXPECT_FALSE(shown("Rabbit"));
    // After an early release the ears must be back at the scale the hat keeps for them, otherwise
    // the next pull would start from ears already stretched.
    EXPECT_NEAR(node("Ears").localScale().y, hat.earsOriginScale, 1e-4f);
    EXPECT_EQ(stretches(), 1);
    play.dragTo("RabbitHat", start + glm::vec2(0.0f, 0.8f));
    EXPECT_EQ(stretches(), 2) << "a new pull stretches anew";
    // Past the limit the ears vanish at once, while the rabbit is checked only after 0.7 seconds,
    // when it must have reached rabbitDestPos. The hat's collider is off by then, so it takes no
    // further pull.
    play.dragTo("RabbitHat", start + glm::vec2(0.0f, 2.2f));
    EXPECT_TRUE(hat.isRabbitOut);
    EXPECT_FALSE(shown("Ears"));
    h.runFor(0.7f);
    EXPECT_TRUE(shown("Rabbit"));
    EXPECT_NEAR(node("Rabbit").localPosition().y, hat.rabbitDestPos, 1e-3f);
    EXPECT_FALSE(hat.attachedCollider()->enabled());
}

TEST_F(FestCityTest, TheBinOpensOnceAndTipsOverOnlyWhenOpen) {
    auto& bin = item<game::ItemFestRecycle>("RecycleBin");
    // While the bin is closed a double tap must do nothing: no donut and no tilt. The same gesture
    // tips it over later in the test, once a swipe has opened it.
    play.doubleTap("RecycleBin");
    EXPECT_FALSE(shown("Donut"));
    EXPECT_NEAR(angleOf(bin.transform()), 0.0f, 1e-3f);
    play.swipe("RecycleBin", SwipeDirection::up);
    EXPECT_TRUE(bin.isOpened);
    EXPECT_TRUE(shown("YellowBalloon"));
    // Taken after the first opening, so the check that follows proves that the second swipe adds
    // no sound, whatever number was played before.
    const int caps = timesPlayed("metalCapSound");
    play.swipe("RecycleBin", SwipeDirection::up);
    EXPECT_EQ(timesPlayed("metalCapSound"), caps) << "a second swipe does nothing";
    h.runFor(1.1f);
    EXPECT_TRUE(item<game::ItemInter>("YellowBalloon").attachedCollider()->enabled())
        << "risen, it can be taken";
    // The cap's resting place is noted before the bin tips. The bin then turns to destRotation
    // while the cap must stay put, which fails if the cap still moves along with the bin.
    const glm::vec2 cap = at("BinCap");
    play.doubleTap("RecycleBin");
    EXPECT_TRUE(shown("Donut"));
    EXPECT_NEAR(angleOf(bin.transform()), bin.destRotation, 0.01f);
    EXPECT_LT(glm::distance(at("BinCap"), cap), 1e-4f) << "the cap stays where it fell";
}

// Cutting with the scissors yields the loose ribbon. It is then tried on the vase twice, with two
// flowers and with three, and the refused try must leave it usable for the second.
TEST_F(FestCityTest, TheRibbonIsTiedOnlyRoundThreeFlowers) {
    use("Scissors", "RibbonTied");
    ASSERT_TRUE(shown("Ribbon"));
    EXPECT_FALSE(shown("RibbonTied"));
    for (const char* flower : {"Flower0", "Flower1"}) {
        play.swipe(flower, SwipeDirection::up);
        h.runFor(0.9f);
    }
    auto& ribbon = item<game::ItemRibbon>("Ribbon");
    use("Ribbon", "Vase", 0.32f);
    EXPECT_FALSE(ribbon.isPlaced()) << "two flowers are no bouquet";
    EXPECT_FALSE(shown("Bouquet"));
    play.swipe("Flower2", SwipeDirection::up);
    h.runFor(0.9f);
    // The bouquet counts as ready from the third flower on, before the ribbon is tied; the
    // ribbon's placement is what shows it and hides the vase.
    EXPECT_TRUE(item<game::ItemBouquet>("Bouquet").isReady());
    use("Ribbon", "Vase", 0.32f);
    EXPECT_TRUE(ribbon.isPlaced());
    EXPECT_TRUE(shown("Bouquet"));
    EXPECT_FALSE(shown("Vase")) << "the loose flowers give way to the bouquet";
}

// The couple and the boy without his lollipop both answer a tap with a short animation and are
// back in their idle within 0.9 seconds. The lollipop turns the boy's collider off, which is what
// stops later taps.
TEST_F(FestCityTest, TheCoupleIsCrossAtClicksAndTheLollipopBoyTakesNoClickOnceHeHasIt) {
    auto& couple = item<game::ItemSweetCouple>("SweetCouple");
    play.tap("SweetCouple");
    EXPECT_EQ(couple.skAnim->currentAnimationName(), game::ItemSweetCouple::ANGRY);
    h.runFor(0.9f);
    EXPECT_EQ(couple.skAnim->currentAnimationName(), game::ItemSweetCouple::IDLE);

    auto& boy = item<game::ItemBoyChups>("LollipopBoy");
    play.tap("LollipopBoy");
    EXPECT_EQ(boy.skAnim->currentAnimationName(), game::ItemBoyChups::no_anim);
    h.runFor(0.9f);
    EXPECT_EQ(boy.skAnim->currentAnimationName(), game::ItemBoyChups::no_chups_idle);
    use("Lollipop", "LollipopBoy", 0.32f);
    EXPECT_EQ(boy.skAnim->currentAnimationName(), game::ItemBoyChups::chups);
    EXPECT_FALSE(boy.attachedCollider()->enabled());
}

// Each double tap adds one subscription to the dig animation, and the bird stays clickable while
// it digs. With two subscriptions each finished dig adds 2 to digLoopCounter, so two digs bring it
// to 4.
TEST_F(FestCityTest, TwoDoubleClicksWhileTheWoodpeckerDigsCountEachDigTwiceAndShowTheWormOnce) {
    auto& bird = item<game::ItemWoodpeaker>("Woodpecker");
    play.doubleTap("Woodpecker");
    play.doubleTap("Woodpecker"); // while it digs
    EXPECT_EQ(bird.subscriptions(), 2);
    int shows = 0;
    bool wasShown = false;
    for (int f = 0; f < 180; ++f) {
        h.step();
        const bool now = shown("WormInWood");
        // Counts the changes from hidden to shown rather than the frames on which the worm is
        // visible. Hidden, shown, shown gives 1; a worm that vanished and came back would give 2.
        shows += now && !wasShown ? 1 : 0;
        wasShown = now;
    }
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(bird.digLoopCounter, 4) << "two completed digs, each counted twice";
    EXPECT_EQ(bird.skAnim->currentAnimationName(), game::ItemWoodpeaker::WORM_OUT);
    EXPECT_FALSE(bird.attachedCollider()->enabled());
}

TEST_F(FestCityTest, TheSellersHandTakesTheMoneyAtHalfwayAndLeavesTheHotDogOnTheCounter) {
    auto& seller = item<game::ItemHotDogTubzik>("Tubzik");
    const glm::vec3 handHome = node("Hand").localPosition();
    auto parentOf = [&](const std::string& name) { return node(name).parent()->gameObject().name(); };
    use("Money", "Tubzik");
    EXPECT_TRUE(shown("SellerMoney"));
    EXPECT_NE(parentOf("SellerMoney"), "Palm");
    h.runFor(seller.duration * 0.45f);
    EXPECT_NE(parentOf("SellerMoney"), "Palm") << "not yet at the money";
    h.runFor(seller.duration * 0.1f);
    EXPECT_EQ(parentOf("SellerMoney"), "Palm") << "taken at the turn of the move";
    h.runFor(seller.duration * 0.5f);
    EXPECT_FALSE(shown("SellerMoney"));
    EXPECT_TRUE(shown("HotDog"));
    EXPECT_EQ(parentOf("HotDog"), "Palm");
    // The hot dog is visible in the palm before it can be taken. Its collider comes on only with
    // the end of the second move, as the last line checks.
    EXPECT_FALSE(item<game::ItemInter>("HotDog").attachedCollider()->enabled())
        << "not before it is handed over";
    h.runFor(seller.duration * 0.55f);
    EXPECT_EQ(parentOf("HotDog"), "Tubzik") << "left where the hand gave it";
    // From here the hand goes home without the hot dog. An unchanged position over that half move
    // shows that it no longer hangs on the hand.
    const glm::vec2 left = at("HotDog");
    h.runFor(seller.duration * 0.5f);
    EXPECT_LT(glm::distance(at("HotDog"), left), 1e-4f);
    EXPECT_LT(glm::distance(node("Hand").localPosition(), handHome), 0.02f);
    EXPECT_TRUE(item<game::ItemInter>("HotDog").attachedCollider()->enabled());
}

TEST_F(FestCityTest, TheBulbsOfAStringBlinkOneAfterAnother) {
    auto& string = item<game::LightsController>("Lights0");
    const std::size_t n = string.lamps.size();
    // With a single lamp the spread of the glows would be zero, and with none the lookups below
    // would read past the end of an empty list.
    ASSERT_GT(n, 2u);
    h.runFor(0.3f);
    std::vector<float> alphas;
    for (std::size_t i = 0; i < n; ++i) {
        const plat::Material& m = string.lamps[i]->lightFromBulb->material();
        // The phases share one full turn equally among the bulbs. With four bulbs they would be 0,
        // 1.571, 3.142 and 4.712, which makes the blink run along the string.
        EXPECT_NEAR(m.getFloat(game::LightsController::PHASE), static_cast<float>(i) * 6.2831853f / n, 1e-4f);
        alphas.push_back(m.getFloat(game::LightsController::ALPHA));
    }
    EXPECT_GT(*std::max_element(alphas.begin(), alphas.end()) -
                  *std::min_element(alphas.begin(), alphas.end()),
              0.3f)
        << "the glows are at different points of their blink";
    const float before = alphas[0];
    // Half a period moves each glow to the opposite side of its blink, so the first bulb's alpha
    // must differ clearly from the value read before.
    h.runFor(game::LightsController::BLINK_PERIOD / 2.0f);
    EXPECT_GT(
        std::abs(string.lamps[0]->lightFromBulb->material().getFloat(game::LightsController::ALPHA) - before),
        0.2f)
        << "a glow blinks";
}

// The goal, reached with the finds made at once: the storm's order and its one end.
class FestCityGoalTest : public FestCityTest {
protected:
    int ends = 0;
    // The base set-up has to run first, because the location must be open before a callback can be
    // added to it. Counting the calls, instead of setting a flag, lets a test notice a second
    // ending.
    void SetUp() override {
        FestCityTest::SetUp();
        location<game::LocFestCity>()->locEndedCallback.add([this](game::Location*, bool) { ++ends; });
    }
    void findAll() {
        for (const char* flower :
             {"Flower0", "Flower1", "Flower2"}) { // in the vase, as the heart's chain leaves them
            play.swipe(flower, SwipeDirection::up);
            h.runFor(0.9f);
        }
        // Marks the findables directly instead of playing out their chains, then waits for the
        // clue that follows the last one. The flowers are pulled by hand beforehand, since found()
        // alone would not put them in the vase.
        for (auto& f : location<game::LocFestCity>()->findables) {
            f->found();
        }
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
    }
    bool musicPlays() { return game::SoundManager::shared().bgMusicAudioSource()->isPlaying(); }
};

TEST_F(FestCityGoalTest, WithoutTheLollipopTheFlapStaysOpenAndTheFairGoesOn) {
    findAll();
    EXPECT_TRUE(shown("FlapOpen"));
    EXPECT_FALSE(shown("FlapClosed"));
    // A long wait in which nothing may happen: with everything found but no lollipop given there
    // is no speech, no lightning and no ending.
    h.runFor(8.0f);
    EXPECT_FALSE(speech->isOpened());
    EXPECT_FALSE(shown("Lightning"));
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(musicPlays());
}

// Reverses the usual order. The lollipop stops the music at once, but the talk still waits for the
// finds, and then opens within a tenth of a second of the activation.
TEST_F(FestCityGoalTest, ALollipopGivenEarlyStopsTheMusicAndTheTalkStartsWithTheActivation) {
    EXPECT_TRUE(musicPlays());
    use("Lollipop", "LollipopBoy", 0.32f);
    EXPECT_FALSE(musicPlays());
    EXPECT_FALSE(speech->isOpened()) << "nothing is said before everything is found";
    findAll();
    h.runFor(0.1f);
    EXPECT_TRUE(speech->isOpened()) << "the activation goes straight to the talk";
}

TEST_F(FestCityGoalTest, TheStormPutsOutTheLightsShakesTheCameraBackToItsPlaceAndEndsTheLocationOnce) {
    findAll();
    // A copy, not a reference, taken before the storm. It is compared exactly once the portal is
    // shown, so the shake must put the stored position back and not merely end close to it.
    const glm::vec3 camera = gm->mainCamera->transform().localPosition();
    use("Lollipop", "LollipopBoy", 0.32f);
    theBoysTip();
    ASSERT_TRUE(play.runUntil([&] { return shown("Lightning"); }, 1.0f));
    // Lands inside the shake and the flash; both must be over when the portal appears.
    h.runFor(0.4f);
    EXPECT_NE(gm->mainCamera->transform().localPosition().x, camera.x) << "the camera shakes";
    EXPECT_TRUE(shown("FlashFX"));
    ASSERT_TRUE(play.runUntil([&] { return shown("Portal"); }, 3.0f));
    EXPECT_EQ(gm->mainCamera->transform().localPosition(), camera);
    EXPECT_FALSE(shown("FlashFX"));
    for (const char* off : {"Lights0Bulb0On", "Lights1Bulb5Glow", "LargeLight0", "LargeLight1"}) {
        EXPECT_FALSE(shown(off)) << off;
    }
    EXPECT_TRUE(shown("Lights0Bulb0Off"));
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f)); // the closing line
    EXPECT_EQ(item<plat::SkeletonAnimation>("Portal").currentAnimationName(),
              game::ItemLastFestCity::PORTAL_IDLE);
    ASSERT_TRUE(play.closeSpeech());
    ASSERT_TRUE(play.runUntil([&] { return ends == 1; }, 2.0f));
    // Runs on after the first ending, so that a second call of the callback would be counted.
    h.runFor(2.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(game::DataManager::IsLocationCompleted(game::LocName::FestCity));
}

// The player's moves at the stall. Each one also lets some time pass, so the order of a list
// decides whether a move falls in the reload or after it.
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
    // Becomes the test's name in the run, so it must be unique and made of letters and digits,
    // without spaces.
    const char* what;
    std::vector<Act> acts;
    // The bullet text after the last act. In the table its first number equals toHit, so the text
    // and the game's own counter must agree.
    const char* display;
    int toHit;
    // Counts the duck_game_shot events, which come from hits alone. Two hits and a miss give 2
    // here and 1 in misses.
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
    // Counts by name over the events recorded so far, so the expected numbers are totals for the
    // whole run and include what happened before the stall was closed and reopened.
    int events(const std::string& name) const {
        const auto& all = e.system<plat::AnalyticsService>().events();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const auto& ev) { return ev.name == name; }));
    }
    game::Duck& duck(int i) { return item<game::Duck>("Duck" + std::to_string(i)); }
    // The finger on the panel where the aim stands at world x.
    void shootAtX(float x) {
        // Turns an aim position into a finger position: aims from 4.1 to 7.6 spread over finger
        // positions from -8 to 8. For the gap at 5.875, t is about 0.507 and the finger goes to
        // about 0.11.
        const float t = (x - 4.1f) / 3.5f;
        play.click(play.pointer().toScreen({-8.0f + 16.0f * t, at("GunPanel").y}));
    }
    // Runs the game until a duck fits and returns the lowest index that does. It uses EXPECT
    // because ASSERT needs a function returning void.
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
        // After a timeout found is still -1. Returning 0 keeps the caller on an existing duck, and
        // the failed expectation already reports the problem.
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
                // A flip runs through the vertical scale. Staying between -0.8 and 0.8 picks a
                // duck well inside it, away from both ends where it is nearly upright or fully
                // turned over.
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
            // Kept short on purpose: after a miss, two such presses end about half a second into
            // the reload, before waitReload lets it finish.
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
    if (c.misses > 0) {
        EXPECT_EQ(item<plat::TextMesh>("MissedText").text(), "Missed!");
    }
    // Checked only for runs still in play, as a won game no longer needs the gun.
    if (c.state == StallState::playing) {
        EXPECT_TRUE(gun().col()->enabled()) << "the gun takes the finger again";
    }
}

// A miss throws away the hits so far. In the run that needs three more, two hits take the counter
// from 3 to 1, the miss puts it back to 3 and three hits bring it to 0, giving 5 shots and 1 miss.
// Presses during the reload leave no trace, hence a single miss after three presses.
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
