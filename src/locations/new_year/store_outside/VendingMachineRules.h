#pragma once

#include "locations/new_year/store_outside/VendingProductType.h"

#include <string>
#include <vector>

namespace game {

// The vending machine's rules without a scene: coins paid, the code dialed on the keypad, exact
// change for a purchase, one food and one drink to win. The win is latched: whether it comes from
// the second purchase or from a skip, it is claimed once per round.
class VendingMachineRules {
public:
    static constexpr int MAX_CODE_LENGTH = 3;

    struct Product {
        std::string code;
        int price = 0;
        VendingProductType type = VendingProductType::None;
    };
    // What accept does with the dialed code.
    enum class Outcome {
        WrongCode,      // no product has it
        NoChange,       // more paid than the price: everything goes back
        NotEnoughMoney, // less paid: the coins stay counted
        Drops,          // exactly paid: the product drops and the money is spent
    };
    // What a product that dropped means to the man.
    enum class Purchase {
        Nothing,    // a product of no kind
        BuyDrink,   // the first was food: a drink is still wanted
        BuyFood,    // the first was a drink: food is still wanted
        NotTwoFood, // a second food
        NotTwoDrink,
        Won,
    };
    struct AcceptResult {
        Outcome outcome = Outcome::WrongCode;
        int product = -1; // the product whose code was dialed, or -1
    };

    explicit VendingMachineRules(std::vector<Product> products);

    // A digit 0..9 appended; false (nothing changes) with the code full or a digit out of range.
    bool AddDigit(int digit);
    // The last digit removed; false when none was dialed.
    bool RemoveDigit();
    void InsertCoin(int value);
    // Tries the first product, in order, whose code was dialed; the code is cleared in any case.
    AcceptResult Accept();
    // The first product, in order, whose code is the one dialed; -1 for none.
    int Find() const;
    void ClearCode() { dialed_.clear(); }
    // Pays for the product with what was paid: exactly its price spends it, more takes everything
    // back (no change is given), less changes nothing.
    Outcome TryToPurchase(int product);
    // The product has dropped onto the tray.
    Purchase Bought(int product);
    // Everything back: nothing paid, nothing dialed, nothing bought. A won round stays won.
    void Restart();
    // Claims the win for a skip or the second purchase; true only the first time.
    bool ClaimWin();

    int paid() const { return paid_; }
    const std::string& dialed() const { return dialed_; }
    VendingProductType firstPurchase() const { return first_; }
    bool isWon() const { return won_; }
    const std::vector<Product>& products() const { return products_; }

private:
    std::vector<Product> products_;
    int paid_ = 0;
    std::string dialed_;
    VendingProductType first_ = VendingProductType::None;
    bool won_ = false;
};

} // namespace game
