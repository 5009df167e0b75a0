#include "locations/part3/cellar/CellarScene.h"
#include "locations/part3/cellar/LastItem_Cellar.h"
#include "locations/part3/cellar/LocCellar.h"
#include "locations/PartThreeFixture.h"
#include "platform/physics/Collider2D.h"
#include "support/FindInTurn.h"
#include "ui/narrative/CharacterNarrative.h"

namespace {

using game::LocName;
using game::SwipeDirection;

class CellarTest : public test::PartThreeFixture<game::LocCellar> {
protected:
    void SetUp() override { open(LocName::Cellar, game::cellarLayoutPath()); }
    int found() const { return PartThreeFixture::found(LocName::Cellar); }

    void findBook() {
        use("CellarHammer", "BookSpot");
        ASSERT_TRUE(play.runUntil([&] { return touchable("CellarBook"); }, 4.0f));
        h.runFor(2.5f); // the stones fall off and fade
        play.tap("CellarBook");
    }
    void findCuckoo() {
        play.swipe("ClockChain", SwipeDirection::down);
        ASSERT_TRUE(play.runUntil([&] { return touchable("Cuckoo"); }, 3.0f));
        play.tap("Cuckoo");
    }
    void findSign() {
        for (int i = 0; i < 4; ++i) {
            use("WallStone" + std::to_string(i), "WallGap" + std::to_string(i));
        }
        ASSERT_TRUE(shown("Sign"));
        play.tap("Sign");
    }
    void findWine() {
        for (int i = 0; i < 4; ++i) {
            use("WineFlower" + std::to_string(i), "BarrelSpot");
        }
        h.runFor(0.8f);
        use("WinePress", "PressSpot");
        ASSERT_TRUE(play.runUntil([&] { return touchable("WineBottle"); }, 2.5f));
        play.tap("WineBottle");
    }
    void findKey() {
        // Smallest to biggest: the row's order.
        for (int i = 0; i < 4; ++i) {
            play.tap("Bottle" + std::to_string(i));
        }
        ASSERT_TRUE(play.runUntil([&] { return touchable("MusicKey"); }, 2.0f));
        h.runFor(0.2f);
        play.tap("MusicKey");
    }
    void findCandle() {
        for (int i = 0; i < 3; ++i) {
            play.swipe("PaperBox", SwipeDirection::up);
            h.runFor(1.1f);
        }
        ASSERT_TRUE(shown("Candle"));
        play.tap("Candle");
    }
    void offer(const std::string& what) {
        ASSERT_TRUE(play.runUntil([&] { return touchable("RadadChest"); }, 3.0f));
        play.tap("RadadChest");
        ASSERT_TRUE(shown("TradeBox"));
        use(what, "TradeSlot");
        play.tap("ChangeButton");
    }
};

TEST_F(CellarTest, WalkthroughToTheExchangeWithRadad) {
    startSearch();
    const test::FindSteps steps{
        {"CellarBook", [&] { findBook(); }}, {"Cuckoo", [&] { findCuckoo(); }},
        {"Sign", [&] { findSign(); }},       {"WineBottle", [&] { findWine(); }},
        {"MusicKey", [&] { findKey(); }},    {"Candle", [&] { findCandle(); }},
    };
    test::ScreenCheckOptions screen;
    screen.seenAs = test::seenAsIn(game::cellarLayoutPath());
    EXPECT_SCREEN_OK(h, screen);
    test::findInTurn(
        h, steps, [&] { return found(); }, screen);
    ASSERT_TRUE(play.runUntil([&] { return clue && shown("RadadStand"); }, kLastItemShow + 1.0f));
    talk("RadadCloud", 1, false); // what he wants
    offer("TradeCandle");
    talk("RadadCloud", 1, false); // not that
    EXPECT_FALSE(shown("TradeBox"));
    offer("TradeWine");
    talk("RadadCloud", 1, false); // a fair trade
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 2.0f));
    EXPECT_EQ(e.findObjectOfType<game::CharacterNarrative>()->skin, game::SheriffSkin::RadadCloth);
    ASSERT_TRUE(play.closeSpeech());
    talk("RadadCloud", 4, false);
    endsOnTheMap(LocName::Cellar, false); // no closing line
}

} // namespace
