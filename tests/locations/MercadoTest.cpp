#include "locations/part3/mercado/KeysControl.h"
#include "locations/part3/mercado/LastItem_Mercado.h"
#include "locations/part3/mercado/MarketPersonControl.h"
#include "locations/part3/mercado/MarketScaleControl.h"
#include "locations/part3/mercado/PigMoneyControl.h"
#include "support/LocationFixture.h"

#include <string>

namespace {

using game::LocName;
using game::SwipeDirection;

// The market as the player reaches it, opened from the third part's map.
class MercadoVisitTest : public test::LocationFixture {
protected:
    test::FindSteps everything() {
        return {
            {"Underwear",
             [&] {
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Underwear"); }, 4.0f));
                 play.tap("Underwear");
             }},
            {"Coins", [&] { breakThePig(); }},
            {"GoldenEgg",
             [&] {
                 use("LineKeys", "CageLock");
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Chick1"); }, 2.0f));
                 use("Chick0", "Nest");
                 h.runFor(0.5f);
                 use("Chick1", "Nest");
                 h.runFor(3.2f); // the bird flies off the telescope
                 play.swipe("Telescope", SwipeDirection::right);
                 waitUntilShown("GoldenEgg");
                 h.runFor(0.2f);
                 play.tap("GoldenEgg");
             }},
            {"Compass",
             [&] {
                 use("Crowbar", "CrateLip");
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Crate"); }, 2.0f));
                 for (int i = 0; i < 3; ++i) {
                     play.swipe("Crate", SwipeDirection::up);
                     h.runFor(0.5f);
                 }
                 waitUntilShown("Compass");
                 play.tap("Compass");
             }},
            {"Necklace",
             [&] {
                 for (const char* colour : {"Blue", "Purple", "Green"}) {
                     const std::string key = std::string(colour) + "Key";
                     play.swipe("KeyRing", SwipeDirection::right);
                     ASSERT_TRUE(play.runUntil([&] { return touchable(key); }, 2.0f)) << key;
                     use(key, std::string(colour) + "Lock");
                     h.runFor(0.5f);
                 }
                 waitUntilShown("Necklace");
                 play.tap("Necklace");
             }},
        };
    }
    void breakThePig() {
        for (int i = 0; i < 3; ++i) {
            play.swipe("Pig", SwipeDirection::left);
            h.runFor(0.6f);
        }
        waitUntilShown("Coins");
        play.tap("Coins");
    }
    void talkThenOpenTheScale() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        talk("MotherCloud", 4, true);
        ASSERT_TRUE(play.runUntil([&] { return touchable("TableScale"); }, 2.0f));
        play.tap("TableScale");
        waitUntilShown("ScaleMiniGame");
        h.runFor(0.6f);
        scopeScreenTo({"ScaleMiniGame"});
    }
    // Apple and pear on the left pan, lemon and melon on the right.
    void balanceTheFruits() {
        const char* slots[] = {"SlotLeft0", "SlotLeft1", "SlotRight0", "SlotRight1"};
        for (int i = 0; i < 4; ++i) {
            use("Fruit" + std::to_string(i), slots[i]);
            h.runFor(0.4f);
        }
    }
    void takeTheMap() {
        talk("MotherCloud", 1, false);
        scopeScreenToTheGoal();
        ASSERT_TRUE(play.runUntil([&] { return clipOf("WaldosMother") == "idle_map"; }, 3.0f));
        play.tap("WaldosMother");
        ASSERT_TRUE(play.closeSpeech());
    }
    void theGoal() {
        talkThenOpenTheScale();
        balanceTheFruits();
        EXPECT_TRUE(item<game::MarketScaleControl>("Controls").isWon());
        play.tap("ScaleBg");
        takeTheMap();
    }
};

TEST_F(MercadoVisitTest, WalkthroughToWaldosMothersMap) {
    playThrough(LocName::Mercado, test::Visit::first, everything(), [&] { theGoal(); });
}

TEST_F(MercadoVisitTest, ReplayedFromTheMapToTheMapAgain) {
    playThrough(LocName::Mercado, test::Visit::replay, everything(), [&] { theGoal(); });
}

TEST_F(MercadoVisitTest, SkippedScaleStillGivesTheMapAndBothHandOversEndItOnce) {
    open(LocName::Mercado, test::Visit::replay);
    startPlay();
    // Before the scale is done she only turns round.
    play.tap("WaldosMother");
    EXPECT_EQ(clipOf("WaldosMother"), "click");
    findInTurn(everything());
    talkThenOpenTheScale();
    auto& scale = item<game::MarketScaleControl>("Controls");
    // Level pans with a fruit still in the basket do not win; a background click does nothing.
    use("Fruit0", "SlotLeft0");
    use("Fruit2", "SlotRight0");
    use("Fruit1", "SlotRight1");
    h.runFor(0.4f);
    EXPECT_NEAR(scale.currentZAngle(), 6.0f - 3.0f - 9.0f, 1e-4f);
    EXPECT_FALSE(scale.isWon());
    play.tap("ScaleBg");
    EXPECT_TRUE(shown("ScaleMiniGame"));
    // A fruit picked off its pan tilts the beam back at once; dropped outside, it goes home.
    play.dragTo("Fruit1", at("Basket"));
    h.runFor(0.5f);
    EXPECT_NEAR(scale.currentZAngle(), 3.0f, 1e-4f);
    EXPECT_EQ(scale.fruitsInScale(), 2u);
    play.tap("MiniGameSkipButton");
    h.runFor(0.2f);
    EXPECT_FALSE(shown("ScaleMiniGame"));

    int ends = 0;
    item<game::LastItem_Mercado>("MercadoMap").lastActionCompletedCallback.add([&](bool) { ++ends; });
    talk("MotherCloud", 1, false);
    scopeScreenToTheGoal();
    ASSERT_TRUE(play.runUntil([&] { return clipOf("WaldosMother") == "idle_map"; }, 3.0f));
    item<game::MarketPersonControl>("Controls").RegisterOnMapClick(); // the map in her hand
    play.pointer().tapObject("WaldosMother");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(touchable("WaldosMother"));
    ASSERT_TRUE(play.closeSpeech());
    endsOnTheMap();
}

TEST_F(MercadoVisitTest, KeyRingTurnsOneKeyAtATimeAndThePigBreaksOnTheSwipeAfterItsCracks) {
    open(LocName::Mercado, test::Visit::replay);
    startPlay();
    using Ring = game::KeysControl::KeysRotationAnimationTriggers;
    auto& ring = item<game::KeysControl>("KeyRing");
    play.swipe("KeyRing", SwipeDirection::right);
    EXPECT_EQ(ring.currentState(), Ring::Blue);
    play.swipe("KeyRing", SwipeDirection::right); // still turning: ignored
    EXPECT_EQ(ring.currentState(), Ring::Blue);
    EXPECT_FALSE(touchable("BlueKey"));
    ASSERT_TRUE(play.runUntil([&] { return touchable("BlueKey"); }, 2.0f));
    play.swipe("KeyRing", SwipeDirection::right);
    EXPECT_EQ(ring.currentState(), Ring::Purple);
    EXPECT_FALSE(touchable("BlueKey"));

    auto& pig = item<game::PigMoneyControl>("Controls");
    for (int i = 0; i < 2; ++i) {
        play.swipe("Pig", SwipeDirection::left);
        h.runFor(0.6f);
        EXPECT_TRUE(shown("Pig")) << i;
        EXPECT_FALSE(shown("Coins")) << i;
    }
    EXPECT_EQ(pig.swipes(), 2);
    play.swipe("Pig", SwipeDirection::left);
    waitUntilShown("Coins");
    EXPECT_FALSE(shown("Pig"));
}

} // namespace
