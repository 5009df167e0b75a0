/*
 * Plays the market by simulated gestures and checks what the player would see. Two tests run it
 * through to the map, on a first visit and on a replay. The other two open a replay, start play
 * and look closely at single mechanics: the fruit scale with its skip button and the hand-over of
 * the map, then the key ring and the pig.
 */
#include "locations/part3/mercado/KeysControl.h"
#include "locations/part3/mercado/LastItem_Mercado.h"
#include "locations/part3/mercado/MarketPersonControl.h"
#include "locations/part3/mercado/MarketScaleControl.h"
#include "locations/part3/mercado/PigMoneyControl.h"
#include "support/MercadoSteps.h"

namespace {

using game::LocName;
using game::SwipeDirection;

// The market as the player reaches it, opened from the third part's map.
class MercadoVisitTest : public test::MercadoSteps {
protected:
    test::FindSteps everything() { return mercadoFinds(); }
};

TEST_F(MercadoVisitTest, WalkthroughToWaldosMothersMap) {
    playThrough(LocName::Mercado, test::Visit::first, everything(), [&] { weighForTheMap(); });
}

TEST_F(MercadoVisitTest, ReplayedFromTheMapToTheMapAgain) {
    playThrough(LocName::Mercado, test::Visit::replay, everything(), [&] { weighForTheMap(); });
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
    // Each fruit adds its own share to the beam's angle, positive on the left pan and negative on
    // the right. Fruit0 gives 6, Fruit2 takes 3 and Fruit1 takes 9, so the beam stands at -6.
    EXPECT_NEAR(scale.currentZAngle(), 6.0f - 3.0f - 9.0f, 1e-4f);
    EXPECT_FALSE(scale.isWon());
    play.tap("ScaleBg");
    EXPECT_TRUE(shown("ScaleMiniGame"));
    // A fruit picked off its pan tilts the beam back at once; dropped outside, it goes home.
    play.dragTo("Fruit1", at("Basket"));
    h.runFor(0.5f);
    // Without Fruit1 the sum is 6 - 3 = 3, with two fruits left on the pans.
    EXPECT_NEAR(scale.currentZAngle(), 3.0f, 1e-4f);
    EXPECT_EQ(scale.fruitsInScale(), 2u);
    play.tap("MiniGameSkipButton");
    h.runFor(0.2f);
    EXPECT_FALSE(shown("ScaleMiniGame"));

    int ends = 0;
    // The counter is hooked up before the hand-over, so an early or repeated completion would show
    // in it.
    item<game::LastItem_Mercado>("MercadoMap").lastActionCompletedCallback.add([&](bool) { ++ends; });
    talk("MotherCloud", 1, false);
    scopeScreenToTheGoal();
    ASSERT_TRUE(play.runUntil([&] { return clipOf("WaldosMother") == "idle_map"; }, 3.0f));
    item<game::MarketPersonControl>("Controls").RegisterOnMapClick(); // the map in her hand
    // This second hand-over follows straight on the map click. The completion must be reported
    // once for the pair, and her touch is off afterwards.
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
    // The ring takes its next swipe only when the turn is over, which the blue key's touch
    // signals. Without this wait the swipe to Purple would be ignored like the one before it.
    ASSERT_TRUE(play.runUntil([&] { return touchable("BlueKey"); }, 2.0f));
    play.swipe("KeyRing", SwipeDirection::right);
    EXPECT_EQ(ring.currentState(), Ring::Purple);
    EXPECT_FALSE(touchable("BlueKey"));

    auto& pig = item<game::PigMoneyControl>("Controls");
    // Two swipes leave the pig whole and the coins hidden. The pause after each gives a break that
    // came too early time to show.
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
