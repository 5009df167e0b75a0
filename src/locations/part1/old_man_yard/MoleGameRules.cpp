/*
 * Draws the hole for each mole and counts the hits, keeping both from call to call.
 */
#include "locations/part1/old_man_yard/MoleGameRules.h"

#include "platform/time/Random.h"

namespace game {

int MoleGameRules::firstPick(plat::Random& random) {
    current_ = holes_ > 0 ? random.range(0, holes_) : -1;
    return current_;
}

int MoleGameRules::nextPick(plat::Random& random) {
    if (isOver() || holes_ < 2) {
        return -1;
    }
    int pick = current_;
    // With two holes or more another one can be drawn, so the loop ends; at hole 2, a drawn 2 is
    // thrown away.
    while (pick == current_) {
        pick = random.range(0, holes_);
    }
    current_ = pick;
    return current_;
}

bool MoleGameRules::hit() {
    ++hits_;
    return isOver();
}

} // namespace game
