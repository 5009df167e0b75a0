/*
 * Cutting is settled by two 16-entry tables indexed by the set of forms used, so the order of cuts
 * never changes the look. A cut takes its smoke from the mask as it was, adds the form's bit, then
 * looks up the new look and records it once if it is a target.
 */
#include "locations/part3/secret_stairs/WoodCutRules.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// mask -> look; mask 0 is the uncut plank.
constexpr std::array<int, 16> LOOK_OF_MASK{WoodCutRules::UNCUT, 0, 1, 4, 2, 5, 7, 4, 3, 6, 1, 4, 8, 9, 7, 4};

// mask before the cut -> the forms that still cut wood, bit i for form i.
constexpr std::array<int, 16> SMOKING_FORMS{0b1111, 0b1110, 0b0101, 0b0000, 0b1011, 0b1010, 0b0001, 0b0000,
                                            0b0111, 0b0110, 0b0101, 0b0000, 0b0011, 0b0010, 0b0001, 0b0000};

bool validForm(int form) {
    return form >= 0 && form < WoodCutRules::FORMS;
}

} // namespace

int WoodCutRules::lookOf(int mask) {
    return mask >= 0 && mask < 16 ? LOOK_OF_MASK[static_cast<std::size_t>(mask)] : UNCUT;
}

bool WoodCutRules::smokes(int maskBefore, int form) {
    if (maskBefore < 0 || maskBefore >= 16 || !validForm(form)) {
        return false;
    }
    return (SMOKING_FORMS[static_cast<std::size_t>(maskBefore)] & (1 << form)) != 0;
}

WoodCutRules::WoodCutRules(std::vector<int> targets) : targets_(std::move(targets)) {}

bool WoodCutRules::isMade(int look) const {
    return std::find(made_.begin(), made_.end(), look) != made_.end();
}

bool WoodCutRules::isWon() const {
    return std::all_of(targets_.begin(), targets_.end(), [this](int t) { return isMade(t); });
}

WoodCutRules::Cut WoodCutRules::cut(int form) {
    Cut c;
    // An unknown form leaves the mask alone and reports the current look, with no smoke and no
    // figure.
    if (!validForm(form)) {
        c.look = look();
        return c;
    }
    // Must come before the mask changes, because a form whose bit is set never smokes. With mask
    // 2, form 3 gives no smoke and the mask becomes 10, still look 1.
    c.smoked = smokes(mask_, form);
    mask_ |= 1 << form;
    c.look = look();
    const bool target = std::find(targets_.begin(), targets_.end(), c.look) != targets_.end();
    if (target && !isMade(c.look)) {
        made_.push_back(c.look);
        c.figureMade = true;
    }
    return c;
}

} // namespace game
