/*
 * Draws start digits for a lock's wheels, compares a shown row with the code and latches open on
 * the first match, so a later match returns false.
 */
#include "interaction/goals/DigitLockRules.h"

#include "platform/time/Random.h"

namespace game {

int DigitLockRules::drawStart(plat::Random& random, int maxDigit, int avoid) {
    if (maxDigit <= 0) {
        return 0; // nothing else to draw
    }
    int value = 0;
    do {
        // The + 1 lets maxDigit itself be drawn.
        value = random.range(0, maxDigit + 1);
    } while (value == avoid);
    return value;
}

int DigitLockRules::startDigit(plat::Random& random, int wheel) const {
    // A wheel past the code passes -1, which no draw gives, so its first draw stands.
    const bool coded = wheel >= 0 && wheel < static_cast<int>(code_.size());
    return drawStart(random, maxDigit_, coded ? code_[static_cast<std::size_t>(wheel)] : -1);
}

bool DigitLockRules::matches(const std::vector<int>& shown) const {
    if (code_.empty() || shown.size() < code_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < code_.size(); ++i) {
        if (shown[i] != code_[i]) {
            return false;
        }
    }
    return true;
}

bool DigitLockRules::tryOpen(const std::vector<int>& shown) {
    if (isOpen_ || !matches(shown)) {
        return false;
    }
    isOpen_ = true;
    return true;
}

} // namespace game
