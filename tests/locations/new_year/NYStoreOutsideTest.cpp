/*
 * Plays the street scene in front of the store through simulated taps, swipes and drags, then
 * checks objects, sounds and the state of the controls behind them. Helpers collect the seven
 * findables and everything() lists them by name. The goal comes after those: openTheMachine()
 * needs the clue activated, then coins and codes buy a drink and a food, and theManGivesTheBox()
 * closes the scene. The machine tests start from openWithEverythingFound(), the others from a
 * fresh scene with one puzzle each. Screen scope must be changed whenever a window or the clock
 * zoom opens or closes, before the next object is used.
 */
#include "locations/new_year/store_outside/BirdControl.h"
#include "locations/new_year/store_outside/IceWaterControl.h"
#include "locations/new_year/store_outside/LastItem_NY_StoreOutside.h"
#include "locations/new_year/store_outside/ToyShopControl.h"
#include "locations/new_year/store_outside/WreathControl.h"
#include "support/LocationFixture.h"

#include <string>
#include <vector>

namespace {

using game::LocName;
using game::SwipeDirection;

// The street in front of the New Year store as the player reaches it: opened from the New Year map.
class NYStoreOutsideTest : public test::LocationFixture {
protected:
    // Pause after a drop, long enough for a placed thing to settle or a refused one to go back
    // before the next drag starts.
    static constexpr float kBetweenDrags = 0.6f;

    void zoomOnTheClock() {
        play.tap("Clock");
        h.runFor(1.0f);
        scopeScreenTo({"Clock", "Bird", "ClockBack"});
    }
    void setTheClockToTwelve() {
        zoomOnTheClock();
        // One tap is one minute. The bound is a float tunable; the tests that need a count convert
        // it to int themselves.
        for (int i = 0; i < layout().tunable("minutesToTick"); ++i) {
            play.tap("ClockFace");
        }
        scopeScreenTo({});
        h.runFor(3.5f); // the gong, the bird waking, the camera back
    }
    void findJoy() {
        // The clock comes first because the sleeping bird refuses the seeds before twelve.
        setTheClockToTwelve();
        use("Seeds", "Bird");
        waitUntilShown("EmotionsCollect");
        play.tap("EmotionsCollect");
    }
    void findBear() {
        const SwipeDirection ways[] = {SwipeDirection::up, SwipeDirection::down, SwipeDirection::up};
        for (int i = 0; i < layout().numbered("Box"); ++i) {
            // Boxes go in index order, as Box1 takes no touch until Box0 has moved. The ways
            // repeat every three: boxes 0 to 4 go up, down, up, up, down. Up and down both work,
            // while a sideways swipe moves nothing.
            play.swipe("Box" + std::to_string(i), ways[i % 3]);
            h.runFor(0.8f);
        }
        waitUntilShown("BearCollect");
        play.tap("BearCollect");
    }
    void findIce() {
        use("Wrench", "TapPlace");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Water"); }, 4.0f));
        play.tap("Water");
    }
    void findSnowman() {
        // The same pile gives the body first and the head on the second double tap, so the body
        // has to be in place before the pile is used again.
        play.doubleTap("SnowPile");
        waitUntilShown("SnowballBody");
        use("SnowballBody", "BodyPlace");
        h.runFor(kBetweenDrags);
        play.doubleTap("SnowPile");
        waitUntilShown("SnowballHead");
        use("SnowballHead", "HeadPlace");
        h.runFor(kBetweenDrags);
        // Class template deduction turns the literals into const char pointers, which gives all
        // three pairs one type; a braced list in a range-for needs that.
        for (const auto& [part, place] : {std::pair{"SnowHat", "HatPlace"}, std::pair{"Carrot", "NosePlace"},
                                          std::pair{"Buttons", "ButtonsPlace"}}) {
            use(part, place);
            h.runFor(kBetweenDrags);
        }
        waitUntilShown("SnowmanCollect");
        play.tap("SnowmanCollect");
    }
    void openTheToyShop() {
        play.tap("ToySign");
        h.runFor(0.2f);
        scopeScreenTo({"ToyWindow"});
    }
    void findToy() {
        openTheToyShop();
        for (int i = 0; i < layout().numbered("Toy"); ++i) {
            use("Toy" + std::to_string(i), "ToyPlace" + std::to_string(i));
            h.runFor(kBetweenDrags);
        }
        // The toy to collect is outside the window, so the scope is emptied before waiting for it.
        scopeScreenTo({});
        waitUntilShown("ToyShopCollect");
        play.tap("ToyShopCollect");
    }
    void decorateTheWreath() {
        for (int i = 0; i < game::WreathControl::TOTAL_ITEMS_COUNT; ++i) {
            use("WreathDeco" + std::to_string(i), "WreathSpot" + std::to_string(i));
            h.runFor(kBetweenDrags);
        }
    }
    void findWreath() {
        decorateTheWreath();
        waitUntilShown("WreathCollect");
        play.tap("WreathCollect");
    }
    void findMittens() {
        use("Hammer", "IceSpot");
        // The hammer works by itself after the drop, so the wait is for the door to take touches
        // rather than for a fixed time.
        ASSERT_TRUE(play.runUntil([&] { return touchable("DoorClosed"); }, 5.0f));
        h.runFor(0.6f); // the last ice falls off the door
        play.tap("DoorClosed");
        waitUntilShown("Mittens");
        play.tap("Mittens");
    }
    test::FindSteps everything() {
        return {{"EmotionsCollect", [&] { findJoy(); }}, {"BearCollect", [&] { findBear(); }},
                {"Water", [&] { findIce(); }},           {"SnowmanCollect", [&] { findSnowman(); }},
                {"ToyShopCollect", [&] { findToy(); }},  {"WreathCollect", [&] { findWreath(); }},
                {"Mittens", [&] { findMittens(); }}};
    }

    // The goal up to the open machine: the man's talk, the lamp's blink, a click on the machine.
    void openTheMachine() {
        // The clue has to be active before the scope moves to the goal; the man's talk and then
        // the machine becoming touchable follow in that order.
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        talk("HomelessCloud", 4, false);
        ASSERT_TRUE(play.runUntil([&] { return touchable("VendingMachine"); }, 2.0f));
        play.tap("VendingMachine");
        h.runFor(0.2f);
        scopeScreenTo({"VendingFull"});
    }
    void pay(const std::vector<int>& coins) {
        for (int c : coins) {
            use("Coin" + std::to_string(c), "CoinInSlot");
            h.runFor(kBetweenDrags);
        }
    }
    // Returns right after the accept key without waiting for the product to fall. Callers that
    // need it on the tray run 1.2 seconds more, and two tests use the gap to press restart or skip
    // during the fall.
    void dial(const std::string& code) {
        for (char c : code) {
            // The std::string is needed: adding a char to the bare literal would move a pointer
            // instead of appending the digit.
            play.tap(std::string("Key") + c);
        }
        play.tap("KeyAccept");
    }
    // Coffee (25 + 10), then the doughnut (25 + 10 + 5): a drink and a food, paid exactly.
    void buyTheDrink() {
        // Coin3 is 25 and Coin1 is 10, which makes 35 exactly. Overpaying would undo the purchase
        // instead of giving change.
        pay({3, 1});
        dial("11");
        h.runFor(1.2f); // it falls onto the tray
    }
    void buyTheFood() {
        // Coin4, Coin2 and Coin0 make 25 + 10 + 5 = 40. They are all different from the coins in
        // buyTheDrink(), because spent coins stay in the machine.
        pay({4, 2, 0});
        dial("22");
        h.runFor(1.2f);
    }
    void theManGivesTheBox() {
        scopeScreenToTheGoal();
        ASSERT_TRUE(play.runUntil([&] { return play.shown("HomelessCloud"); }, 2.0f));
        ASSERT_TRUE(play.closeCloud("HomelessCloud"));
        ASSERT_TRUE(play.runUntil([&] { return touchable("HomelessBox"); }, 2.0f));
        play.tap("HomelessBox");
        talk("HomelessCloud", 3, true);
    }
    void theGoal() {
        openTheMachine();
        buyTheDrink();
        ASSERT_TRUE(play.closeSpeech()); // now something to eat
        buyTheFood();
        // The second purchase wins and closes the machine by itself, so no close button is tapped
        // here.
        EXPECT_FALSE(shown("VendingFull"));
        theManGivesTheBox();
    }
    game::LastItem_NY_StoreOutside& goal() { return item<game::LastItem_NY_StoreOutside>("Homeless"); }
    // Dereferences what the goal returns; the tests use it after openWithEverythingFound(), when
    // the machine has been opened.
    const game::VendingMachineRules& rules() { return *goal().rules(); }
    // Straight to the open machine: every findable stored as found.
    void openWithEverythingFound() {
        open(LocName::NY_StoreOutside, test::Visit::replay);
        startPlay();
        // The findables are collected by playing the real steps from everything(), so a change to
        // one of those helpers also reaches every machine test.
        findInTurn(everything());
        openTheMachine();
    }
};

TEST_F(NYStoreOutsideTest, Walkthrough) {
    playThrough(LocName::NY_StoreOutside, test::Visit::first, everything(), [&] { theGoal(); });
}

TEST_F(NYStoreOutsideTest, Replay) {
    playThrough(LocName::NY_StoreOutside, test::Visit::replay, everything(), [&] { theGoal(); });
}

TEST_F(NYStoreOutsideTest, TheKeypadAndThePriceRulesAsThePlayerMeetsThem) {
    openWithEverythingFound();
    // A fourth digit is ignored without a sound; a wrong code buzzes and keeps the money.
    pay({3});
    const int clicks = timesPlayed("outKeyClick");
    for (const char* key : {"Key7", "Key7", "Key7", "Key7"}) {
        play.tap(key);
    }
    // Four taps give three clicks and the text 777, so the fourth digit neither sounds nor
    // replaces an earlier one.
    EXPECT_EQ(timesPlayed("outKeyClick"), clicks + 3);
    EXPECT_EQ(play.textOf("VendingCode"), "777");
    const int wrong = timesPlayed("outWrongCode");
    play.tap("KeyAccept");
    EXPECT_EQ(timesPlayed("outWrongCode"), wrong + 1);
    EXPECT_EQ(play.textOf("VendingCode"), "");
    EXPECT_EQ(play.textOf("VendingAmount"), "25\u00A2");
    // Too little: the right code still chimes, the coin stays counted, one more makes it.
    const int right = timesPlayed("outRightCode");
    dial("11");
    EXPECT_EQ(timesPlayed("outRightCode"), right + 1);
    ASSERT_TRUE(play.closeSpeech()); // not enough
    // A right code with too little money spends nothing: 25 stays, and Coin1 below lifts it to the
    // 35 that the drink costs.
    EXPECT_EQ(rules().paid(), 25);
    pay({1});
    dial("11");
    h.runFor(1.2f);
    ASSERT_TRUE(play.closeSpeech()); // now food
    EXPECT_EQ(rules().firstPurchase(), game::VendingProductType::Drink);
    // A second drink is refused once it has fallen: the money is spent and it stays on the tray.
    pay({2, 4});
    dial("11"); // 35 again
    h.runFor(1.2f);
    ASSERT_TRUE(play.closeSpeech()); // one drink is enough
    // The refused drink still costs its 35 and falls, unlike the underpaid code above, which kept
    // the money.
    EXPECT_EQ(rules().paid(), 0);
    EXPECT_NEAR(at("ProductItem0").y, at("VendingTray").y, 0.01f);
    // Too much gives no change: everything goes back, the first purchase too.
    pay({5});
    dial("21");
    ASSERT_TRUE(play.closeSpeech()); // no change
    EXPECT_EQ(rules().firstPurchase(), game::VendingProductType::None);
    EXPECT_EQ(play.textOf("VendingAmount"), "0\u00A2");
    for (int c = 0; c < layout().numbered("Coin"); ++c) {
        EXPECT_TRUE(touchable("Coin" + std::to_string(c))) << c;
    }
    // The item's layout position is relative to its shelf, so the two heights are added to get
    // where it stood at the start.
    EXPECT_NEAR(at("ProductItem0").y,
                layout().object("Product0").pos.y + layout().object("ProductItem0").pos.y, 0.01f);
    EXPECT_TRUE(shown("VendingFull")) << "only a win closes the machine";
    EXPECT_TRUE(locationRuns());
}

TEST_F(NYStoreOutsideTest, RestartGivesEveryCoinBackAndTheMachineCanBeLeftAndOpenedAgain) {
    openWithEverythingFound();
    // A coin let go away from the slot goes back uncounted.
    const glm::vec2 home = at("Coin5");
    play.dragTo("Coin5", at("Coin5") + glm::vec2(-1.0f, -1.2f));
    h.runFor(kBetweenDrags);
    EXPECT_NEAR(glm::distance(at("Coin5"), home), 0.0f, 0.01f);
    EXPECT_EQ(rules().paid(), 0);
    // A restart while the coffee falls: it goes back to its shelf and counts for nothing.
    pay({3, 1});
    dial("11");
    play.tap("MiniGameRestartButton");
    // Runs past the 1.2 seconds a fall takes, so a drop that the restart had failed to cancel
    // would show up as a sound, a speech or a first purchase.
    h.runFor(1.5f);
    EXPECT_FALSE(speech->isOpened()) << "no line for a purchase taken back";
    EXPECT_EQ(timesPlayed("outProductDrop"), 0);
    EXPECT_EQ(rules().firstPurchase(), game::VendingProductType::None);
    EXPECT_NEAR(at("ProductItem0").y,
                layout().object("Product0").pos.y + layout().object("ProductItem0").pos.y, 0.01f);
    buyTheDrink();
    ASSERT_TRUE(play.closeSpeech());
    // One purchase is complete and 25 more is paid, so this restart has to clear both the money
    // and the first purchase.
    pay({4});
    play.tap("MiniGameRestartButton");
    h.runFor(0.6f);
    EXPECT_EQ(rules().paid(), 0);
    EXPECT_EQ(rules().firstPurchase(), game::VendingProductType::None);
    for (int c = 0; c < layout().numbered("Coin"); ++c) {
        const std::string coin = "Coin" + std::to_string(c);
        EXPECT_TRUE(touchable(coin)) << coin;
        // Being touchable is not enough: a coin must also be back at its layout position, or the
        // next drag would start elsewhere.
        EXPECT_NEAR(glm::distance(at(coin), layout().object(coin).pos), 0.0f, 0.01f) << coin;
    }
    play.tap("VendingClose");
    EXPECT_FALSE(shown("VendingFull"));
    scopeScreenToTheGoal();
    play.tap("VendingMachine");
    EXPECT_TRUE(shown("VendingFull"));
    scopeScreenTo({"VendingFull"});
    // The same drink is a first purchase again.
    buyTheDrink();
    ASSERT_TRUE(play.closeSpeech());
    buyTheFood();
    theManGivesTheBox();
    endsOnTheMap();
}

TEST_F(NYStoreOutsideTest, TheMachineSkippedRunsTheFinalSceneOnce) {
    openWithEverythingFound();
    int ends = 0;
    // The callback holds a reference to the local counter, so it is valid only while this test
    // body runs.
    goal().lastActionCompletedCallback.add([&](bool) { ++ends; });
    play.tap("MiniGameSkipButton");
    h.step();
    EXPECT_FALSE(shown("VendingFull"));
    theManGivesTheBox();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timesPlayed("outManAha"), 1);
    endsOnTheMap();
}

// A skip pressed while the winning food still falls onto the tray: the man's scene runs once.
TEST_F(NYStoreOutsideTest, ASkipDuringTheWinningPurchaseCompletesOnce) {
    openWithEverythingFound();
    int ends = 0;
    goal().lastActionCompletedCallback.add([&](bool) { ++ends; });
    buyTheDrink();
    ASSERT_TRUE(play.closeSpeech());
    pay({4, 2, 0});
    dial("22"); // the food is falling
    ASSERT_TRUE(shown("VendingFull"));
    play.tap("MiniGameSkipButton");
    h.runFor(2.0f); // past the end of the fall
    // The one drop sound belongs to the drink. The food never lands, as its fall would have made
    // the count two.
    EXPECT_EQ(timesPlayed("outProductDrop"), 1) << "the fall was stopped by the skip";
    theManGivesTheBox();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timesPlayed("outManAha"), 1);
    endsOnTheMap();
}

TEST_F(NYStoreOutsideTest, SeedsWaitForTwelveAndTheLastTickLocksTheClockUntilTheBirdIsAwake) {
    open(LocName::NY_StoreOutside);
    startPlay();
    const glm::vec2 home = at("Seeds");
    use("Seeds", "Bird");
    h.runFor(0.6f);
    EXPECT_NEAR(glm::distance(at("Seeds"), home), 0.0f, 0.05f) << "refused before twelve";
    EXPECT_TRUE(touchable("Bird"));
    EXPECT_FALSE(touchable("ClockBack"));
    zoomOnTheClock();
    EXPECT_TRUE(touchable("ClockBack"));
    const int ticks = static_cast<int>(layout().tunable("minutesToTick"));
    for (int i = 0; i < ticks; ++i) {
        play.tap("ClockFace");
    }
    auto& bird = item<game::BirdControl>("BirdControl");
    EXPECT_EQ(bird.minutesClicked(), ticks);
    // The last tick turns off all four targets at once, so neither a further minute nor a zoom out
    // can interrupt the waking.
    for (const char* target : {"Clock", "ClockFace", "ClockBack", "Bird"}) {
        EXPECT_FALSE(touchable(target)) << target;
    }
    ASSERT_TRUE(play.runUntil([&] { return bird.isWokenUp(); }, 4.0f));
    h.runFor(1.2f);
    EXPECT_EQ(clipOf("Bird"), game::BirdControl::IDLE);
    EXPECT_FALSE(touchable("Bird")) << "off until the seeds are eaten";
    scopeScreenTo({});
    use("Seeds", "Bird");
    // The happy clip is read while it plays; collecting the emotions then puts the bird back to
    // idle and lets it take touches.
    h.runFor(0.4f);
    EXPECT_EQ(clipOf("Bird"), game::BirdControl::HAPPY);
    play.tap("EmotionsCollect");
    EXPECT_TRUE(touchable("Bird"));
    EXPECT_EQ(clipOf("Bird"), game::BirdControl::IDLE);
}

TEST_F(NYStoreOutsideTest, TheClockZoomsOutAndBackBeforeTwelveKeepingItsMinutes) {
    open(LocName::NY_StoreOutside);
    startPlay();
    zoomOnTheClock();
    play.tap("ClockFace");
    play.tap("ClockFace");
    play.tap("ClockBack");
    h.runFor(1.0f);
    scopeScreenTo({});
    EXPECT_FALSE(touchable("ClockFace"));
    EXPECT_TRUE(touchable("Clock"));
    const float minutes = object("MinuteHand").transform().localEulerAngles().z;
    const float ticks = layout().tunable("minutesToTick");
    // The hand moves 6 degrees a minute and the angle counts down to zero at twelve. With a
    // setting of 5 it would start at 30 and stand at 18 after two taps.
    EXPECT_NEAR(minutes, (ticks - 2.0f) * 6.0f, 0.01f) << "two minutes on of " << ticks;
    EXPECT_EQ(item<game::BirdControl>("BirdControl").minutesClicked(), 2);
    // A click on the sleeping bird only stirs it.
    play.tap("Bird");
    EXPECT_EQ(clipOf("Bird"), game::BirdControl::CLICK_SLEEP);
}

TEST_F(NYStoreOutsideTest, ASideSwipeMovesNoBoxAndTheWrenchTurnsFourTimes) {
    open(LocName::NY_StoreOutside);
    startPlay();
    const glm::vec2 top = at("Box0");
    play.swipe("Box0", SwipeDirection::left);
    h.runFor(0.8f);
    EXPECT_NEAR(glm::distance(at("Box0"), top), 0.0f, 1e-4f);
    EXPECT_TRUE(touchable("Box0"));
    EXPECT_FALSE(touchable("Box1"));
    // findBear() moves this box up; down is tried here to show that either vertical way works.
    play.swipe("Box0", SwipeDirection::down);
    h.runFor(0.8f);
    EXPECT_FALSE(touchable("Box0"));
    EXPECT_TRUE(touchable("Box1"));

    const int turns = timesPlayed("outWrench");
    use("Wrench", "TapPlace");
    auto& tap = item<game::IceWaterControl>("IceWaterControl");
    ASSERT_TRUE(play.runUntil([&] { return tap.turnsMade() == game::IceWaterControl::TURNS; }, 4.0f));
    // The turn count reaches its limit before the water can be touched, so turnsMade() alone does
    // not tell that the ice is ready to collect.
    EXPECT_FALSE(touchable("Water")) << "the water runs only after the fourth turn";
    ASSERT_TRUE(play.runUntil([&] { return touchable("Water"); }, 1.0f));
    EXPECT_EQ(timesPlayed("outWrench"), turns + game::IceWaterControl::TURNS);
    EXPECT_FALSE(shown("WrenchOnTap"));
}

TEST_F(NYStoreOutsideTest, TheToyShopSkippedShowsItsToyAndTheSignStaysOff) {
    open(LocName::NY_StoreOutside);
    startPlay();
    openTheToyShop();
    use("Toy0", "ToyPlace1"); // the wrong place
    h.runFor(kBetweenDrags);
    // A toy dropped on another toy's place is not counted, so the window stays unsolved and can be
    // closed and opened again.
    EXPECT_EQ(item<game::ToyShopControl>("ToyShopControl").itemsCollected(), 0);
    play.tap("ToyWindowBg"); // closed unsolved: the sign opens it again
    EXPECT_FALSE(shown("ToyWindow"));
    EXPECT_FALSE(shown("ToyShopCollect"));
    scopeScreenTo({});
    EXPECT_TRUE(touchable("ToySign"));
    openTheToyShop();
    play.tap("MiniGameSkipButton");
    h.step();
    scopeScreenTo({});
    EXPECT_FALSE(shown("ToyWindow"));
    EXPECT_TRUE(touchable("ToyShopCollect"));
    // The sign stays visible but is switched off, so the solved shop cannot be reopened.
    EXPECT_TRUE(shown("ToySign"));
    EXPECT_FALSE(touchable("ToySign"));
}

TEST_F(NYStoreOutsideTest, TheWreathIsDoneOnlyWithItsThirdThingAndTheHammerHitsThreeTimes) {
    open(LocName::NY_StoreOutside);
    startPlay();
    for (int i = 0; i < game::WreathControl::TOTAL_ITEMS_COUNT - 1; ++i) {
        use("WreathDeco" + std::to_string(i), "WreathSpot" + std::to_string(i));
        h.runFor(kBetweenDrags);
        EXPECT_FALSE(shown("WreathCollect")) << i;
    }
    // The literal 2 is the last index only while TOTAL_ITEMS_COUNT is three; the loop above then
    // covers 0 and 1.
    use("WreathDeco2", "WreathSpot2");
    h.runFor(kBetweenDrags);
    EXPECT_TRUE(touchable("WreathCollect"));
    EXPECT_FALSE(shown("WreathBare"));

    const int cracks = timesPlayed("outIceCrack");
    use("Hammer", "IceSpot");
    ASSERT_TRUE(play.runUntil([&] { return touchable("DoorClosed"); }, 5.0f));
    // The sounds are counted from a baseline taken just before the hammer is used, one crack for
    // each of the three hits.
    EXPECT_EQ(timesPlayed("outIceCrack"), cracks + 3);
    EXPECT_EQ(item<game::WreathControl>("WreathControl").hits(), game::WreathControl::SWINGS);
    h.runFor(0.6f);
    EXPECT_FALSE(shown("HammerSwing"));
    for (int i = 0; i < layout().numbered("Ice"); ++i) {
        const std::string ice = "Ice" + std::to_string(i);
        // Each piece of ice must come to rest at the layout marker with its own number, not merely
        // leave the door.
        EXPECT_NEAR(glm::distance(at(ice), layout().object("IceFall" + std::to_string(i)).pos), 0.0f, 0.01f)
            << ice;
    }
}

} // namespace
