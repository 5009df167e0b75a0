/*
 * Keeps the state of a vending machine round as plain values: coins add to paid_, digits to
 * dialed_, and Accept turns both into an outcome. A purchase takes two calls: Accept spends the
 * money, then Bought records the kind of the dropped product and decides the win. Restart clears
 * everything except won_, which makes Bought return Nothing from then on.
 */
#include "locations/new_year/store_outside/VendingMachineRules.h"

#include <utility>

namespace game {

VendingMachineRules::VendingMachineRules(std::vector<Product> products) : products_(std::move(products)) {}

bool VendingMachineRules::AddDigit(int digit) {
    if (digit < 0 || digit > 9 || static_cast<int>(dialed_.size()) >= MAX_CODE_LENGTH) {
        return false;
    }
    dialed_.push_back(static_cast<char>('0' + digit));
    return true;
}

bool VendingMachineRules::RemoveDigit() {
    if (dialed_.empty()) {
        return false;
    }
    dialed_.pop_back();
    return true;
}

void VendingMachineRules::InsertCoin(int value) {
    if (value > 0) {
        paid_ += value;
    }
}

VendingMachineRules::AcceptResult VendingMachineRules::Accept() {
    AcceptResult result;
    // Find compares against dialed_, so it has to run before ClearCode. With no match the outcome
    // stays at its default, WrongCode.
    result.product = Find();
    ClearCode();
    if (result.product >= 0) {
        result.outcome = TryToPurchase(result.product);
    }
    return result;
}

int VendingMachineRules::Find() const {
    for (std::size_t i = 0; i < products_.size(); ++i) {
        if (products_[i].code == dialed_) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

VendingMachineRules::Outcome VendingMachineRules::TryToPurchase(int product) {
    if (product < 0 || product >= static_cast<int>(products_.size())) {
        return Outcome::WrongCode;
    }
    const int price = products_[static_cast<std::size_t>(product)].price;
    // For a price of 5: paying 7 clears paid_ and also forgets the first purchase, paying 3 keeps
    // the 3 so that more coins can be added, and paying 5 leaves 0 and drops the product.
    if (paid_ > price) {
        Restart();
        return Outcome::NoChange;
    }
    if (paid_ < price) {
        return Outcome::NotEnoughMoney;
    }
    paid_ = 0;
    return Outcome::Drops;
}

VendingMachineRules::Purchase VendingMachineRules::Bought(int product) {
    if (won_ || product < 0 || product >= static_cast<int>(products_.size())) {
        return Purchase::Nothing;
    }
    const VendingProductType type = products_[static_cast<std::size_t>(product)].type;
    if (type == VendingProductType::None) {
        return Purchase::Nothing;
    }
    if (first_ == VendingProductType::None) {
        first_ = type;
        return type == VendingProductType::Food ? Purchase::BuyDrink : Purchase::BuyFood;
    }
    // A repeat leaves first_ alone: Food then Food gives NotTwoFood, and a Drink bought after that
    // still wins.
    if (first_ == type) {
        return type == VendingProductType::Food ? Purchase::NotTwoFood : Purchase::NotTwoDrink;
    }
    return ClaimWin() ? Purchase::Won : Purchase::Nothing;
}

void VendingMachineRules::Restart() {
    paid_ = 0;
    dialed_.clear();
    first_ = VendingProductType::None;
}

bool VendingMachineRules::ClaimWin() {
    if (won_) {
        return false;
    }
    won_ = true;
    return true;
}

} // namespace game
