#pragma once

namespace game {

// What a product of the vending machine is; the man needs one of each kind.
enum class VendingProductType { None = 0, Drink = 1, Food = 2 };

} // namespace game
