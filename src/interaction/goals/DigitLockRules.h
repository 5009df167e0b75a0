#pragma once

#include <vector>

namespace plat {
class Random;
}

namespace game {

// The rules of a lock of digit wheels: each wheel shows 0 to the highest digit and steps on, back
// to 0 after it; the lock opens when every wheel shows its digit of the code. No wheel starts on
// its code digit, so the lock never opens untouched; it opens once.
class DigitLockRules {
public:
    DigitLockRules(std::vector<int> code, int maxDigit) : code_(std::move(code)), maxDigit_(maxDigit) {}

    const std::vector<int>& code() const { return code_; }
    int maxDigit() const { return maxDigit_; }
    bool isOpen() const { return isOpen_; }

    // A digit in 0..maxDigit drawn until it is not `avoid` (maxDigit above 0; else 0).
    static int drawStart(plat::Random& random, int maxDigit, int avoid);
    // The start digit of wheel i: never its code digit.
    int startDigit(plat::Random& random, int wheel) const;
    static int next(int digit, int maxDigit) { return digit + 1 > maxDigit ? 0 : digit + 1; }
    // Every wheel of the code shows its digit (wheels past the code do not count; a row too short
    // for the code never matches).
    bool matches(const std::vector<int>& shown) const;
    // True the first time the shown digits match: the lock opens.
    bool tryOpen(const std::vector<int>& shown);

private:
    std::vector<int> code_;
    int maxDigit_;
    bool isOpen_ = false;
};

} // namespace game
