/*
 * Drives VendingMachineRules through its public calls, with no scene or timing. Coins and keypad
 * digits go in, Accept judges them against the shelves and returns an outcome with a shelf index,
 * and Bought turns a shelf index into progress towards the win. The two halves are separate calls:
 * the tests report purchases to Bought themselves, without paying first. Table rows start from a
 * fresh machine(), so nothing carries over between them.
 */
#include "locations/new_year/store_outside/VendingMachineRules.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::VendingMachineRules;
using game::VendingProductType;
using Accept = VendingMachineRules::Outcome;
using Purchase = VendingMachineRules::Purchase;
using Type = VendingProductType;

// Two drinks, two foods and a product of no kind, in shelf order; "12" is on two shelves.
VendingMachineRules machine() {
    // The position in this list is the product index that Accept returns and Bought takes, so
    // reordering the rows breaks the numbers expected below: 0 and 1 are drinks, 2 and 3 foods, 4
    // has no kind. Code "12" costs 60 at index 1 and 10 at index 3, which lets a test tell the
    // first match from an affordable one.
    return VendingMachineRules({{"11", 35, Type::Drink},
                                {"12", 60, Type::Drink},
                                {"21", 45, Type::Food},
                                {"12", 10, Type::Food},
                                {"9", 5, Type::None}});
}

// Presses one key per character; c - '0' turns '7' into 7, so the code must hold digits only. The
// result of AddDigit is dropped, so a digit the keypad refuses would go unnoticed here.
void dial(VendingMachineRules& rules, const std::string& code) {
    for (char c : code) {
        rules.AddDigit(c - '0');
    }
}

TEST(VendingMachineRulesTest, TheKeypadTakesThreeDigitsAndRemovesTheLast) {
    struct Case {
        const char* name;
        std::vector<int> digits; // -1 presses remove
        std::vector<bool> taken;
        std::string dialed;
    };
    // The taken list has one entry per press, including the removes. In the fifth row the code
    // goes 123, then 12 after the remove, then 129, so a remove really frees a place for another
    // digit.
    const std::vector<Case> cases{
        {"three digits", {1, 2, 3}, {true, true, true}, "123"},
        {"a fourth digit is ignored", {1, 2, 3, 4}, {true, true, true, false}, "123"},
        {"remove on nothing does nothing", {-1}, {false}, ""},
        {"remove takes the last digit", {4, 5, -1, 6}, {true, true, true, true}, "46"},
        {"a full code takes a digit after a remove", {1, 2, 3, -1, 9}, {true, true, true, true, true}, "129"},
        {"digits out of 0..9 are turned away", {10, -2, 0}, {false, false, true}, "0"},
    };
    for (const auto& c : cases) {
        VendingMachineRules rules = machine();
        for (std::size_t i = 0; i < c.digits.size(); ++i) {
            const int d = c.digits[i];
            // Since -1 is spent on the remove key, the row for out-of-range digits uses -2 as its
            // negative.
            const bool taken = d == -1 ? rules.RemoveDigit() : rules.AddDigit(d);
            EXPECT_EQ(taken, c.taken[i]) << c.name << ", press " << i;
        }
        EXPECT_EQ(rules.dialed(), c.dialed) << c.name;
    }
}

TEST(VendingMachineRulesTest, AcceptNeedsTheExactPriceOfTheFirstProductWithTheCode) {
    struct Case {
        const char* name;
        std::vector<int> coins;
        std::string code;
        Accept outcome;
        int product;
        int paidAfter;
    };
    // The coins are compared with the price of the first matching shelf: 25 + 10 = 35 drops
    // product 0, while 50 against 35 is refused and leaves paid at 0. For "12" a coin of 10 would
    // pay for index 3, but index 1 at 60 is the one judged, so the answer is NotEnoughMoney. A
    // product of -1 means no shelf matched.
    const std::vector<Case> cases{
        {"exact change drops it and spends the money", {25, 10}, "11", Accept::Drops, 0, 0},
        {"less keeps the coins counted", {25}, "11", Accept::NotEnoughMoney, 0, 25},
        {"more gives no change and takes everything back", {50}, "11", Accept::NoChange, 0, 0},
        {"a code nobody has keeps the money", {25}, "77", Accept::WrongCode, -1, 25},
        {"nothing dialed is a wrong code", {25}, "", Accept::WrongCode, -1, 25},
        {"the first shelf with the code is tried", {10}, "12", Accept::NotEnoughMoney, 1, 10},
        {"a product of no kind still drops", {5}, "9", Accept::Drops, 4, 0},
    };
    for (const auto& c : cases) {
        VendingMachineRules rules = machine();
        for (int coin : c.coins) {
            rules.InsertCoin(coin);
        }
        dial(rules, c.code);
        const auto result = rules.Accept();
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(result.product, c.product) << c.name;
        EXPECT_EQ(rules.paid(), c.paidAfter) << c.name;
        // Holds for each outcome in the table, so a retry has to dial again even when the money
        // was kept.
        EXPECT_EQ(rules.dialed(), "") << c.name << ": the code is cleared";
    }
}

TEST(VendingMachineRulesTest, MoreCoinsAfterTooFewMakeTheExactPrice) {
    VendingMachineRules rules = machine();
    rules.InsertCoin(25);
    dial(rules, "11");
    ASSERT_EQ(rules.Accept().outcome, Accept::NotEnoughMoney);
    rules.InsertCoin(10);
    // The first Accept kept the 25 but dropped the code. With the code dialed again, 25 + 10 meets
    // the price of 35 exactly.
    dial(rules, "11");
    EXPECT_EQ(rules.Accept().outcome, Accept::Drops);
    EXPECT_EQ(rules.paid(), 0);
}

TEST(VendingMachineRulesTest, OneFoodAndOneDrinkInEitherOrderWinOnce) {
    struct Case {
        const char* name;
        std::vector<int> bought; // products, by shelf
        std::vector<Purchase> said;
        Type first;
        bool won;
    };
    // After a first purchase the answer names the kind still missing, so a drink gives BuyFood. A
    // second of the same kind gives a NotTwo answer but does not end the round: {0, 0, 2} still
    // wins on the third purchase. The first kind stays recorded after the win.
    const std::vector<Case> cases{
        {"food then drink", {2, 0}, {Purchase::BuyDrink, Purchase::Won}, Type::Food, true},
        {"drink then food", {1, 2}, {Purchase::BuyFood, Purchase::Won}, Type::Drink, true},
        {"two drinks", {0, 1}, {Purchase::BuyFood, Purchase::NotTwoDrink}, Type::Drink, false},
        {"two foods", {2, 3}, {Purchase::BuyDrink, Purchase::NotTwoFood}, Type::Food, false},
        {"a second of a kind, then the other kind",
         {0, 0, 2},
         {Purchase::BuyFood, Purchase::NotTwoDrink, Purchase::Won},
         Type::Drink,
         true},
        {"a product of no kind counts for nothing",
         {4, 2},
         {Purchase::Nothing, Purchase::BuyDrink},
         Type::Food,
         false},
        {"nothing more after the win",
         {2, 0, 1, 3},
         {Purchase::BuyDrink, Purchase::Won, Purchase::Nothing, Purchase::Nothing},
         Type::Food,
         true},
        {"a shelf that is not there", {7, -1}, {Purchase::Nothing, Purchase::Nothing}, Type::None, false},
    };
    for (const auto& c : cases) {
        VendingMachineRules rules = machine();
        for (std::size_t i = 0; i < c.bought.size(); ++i) {
            // Indexes outside the shelves, such as 7 and -1, must answer Nothing and leave the
            // state alone.
            EXPECT_EQ(rules.Bought(c.bought[i]), c.said[i]) << c.name << ", purchase " << i;
        }
        EXPECT_EQ(rules.firstPurchase(), c.first) << c.name;
        EXPECT_EQ(rules.isWon(), c.won) << c.name;
    }
}

TEST(VendingMachineRulesTest, TheWinIsClaimedOnceWhetherSkippedOrBought) {
    {
        VendingMachineRules rules = machine();
        ASSERT_EQ(rules.Bought(0), Purchase::BuyFood);
        // True means that this call took the win. A winning purchase takes it as well, so
        // whichever comes first leaves nothing for the other.
        EXPECT_TRUE(rules.ClaimWin()) << "a skip while the food still falls";
        EXPECT_EQ(rules.Bought(2), Purchase::Nothing) << "the food that lands after the skip wins nothing";
        EXPECT_FALSE(rules.ClaimWin());
    }
    {
        VendingMachineRules rules = machine();
        rules.Bought(0);
        ASSERT_EQ(rules.Bought(2), Purchase::Won);
        EXPECT_FALSE(rules.ClaimWin()) << "a skip after the winning purchase";
    }
}

TEST(VendingMachineRulesTest, RestartForgetsTheFirstPurchaseButNotAWin) {
    VendingMachineRules rules = machine();
    rules.InsertCoin(25);
    dial(rules, "1");
    ASSERT_EQ(rules.Bought(0), Purchase::BuyFood);
    rules.Restart();
    EXPECT_EQ(rules.paid(), 0);
    EXPECT_EQ(rules.dialed(), "");
    EXPECT_EQ(rules.firstPurchase(), Type::None);
    // Had Restart kept the earlier drink, this second one would answer NotTwoDrink.
    EXPECT_EQ(rules.Bought(1), Purchase::BuyFood) << "a drink is a first purchase again";
    ASSERT_EQ(rules.Bought(2), Purchase::Won);
    rules.Restart();
    EXPECT_TRUE(rules.isWon());
    EXPECT_FALSE(rules.ClaimWin());
}

TEST(VendingMachineRulesTest, PayingTooMuchTakesBackAFirstPurchase) {
    VendingMachineRules rules = machine();
    ASSERT_EQ(rules.Bought(0), Purchase::BuyFood);
    rules.InsertCoin(50);
    dial(rules, "21");
    // 50 is over the price of 45. The refusal resets the purchase progress along with the money,
    // so the drink bought earlier no longer counts towards the win.
    ASSERT_EQ(rules.Accept().outcome, Accept::NoChange);
    EXPECT_EQ(rules.firstPurchase(), Type::None);
    EXPECT_EQ(rules.paid(), 0);
}

} // namespace
