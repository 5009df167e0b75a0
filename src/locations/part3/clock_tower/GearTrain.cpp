/*
 * Walks the gears from a driving gear: faults() checks that they form a tree with teeth above
 * zero, and turns() leans on that check to pass direction and loop time down without guarding
 * against cycles or zero teeth itself.
 */
#include "locations/part3/clock_tower/GearTrain.h"

#include <fmt/format.h>

namespace game {

std::vector<std::string> GearTrain::faults(std::size_t driver) const {
    std::vector<std::string> found;
    if (driver >= gears_.size()) {
        found.push_back(fmt::format("the driving gear {} is not in the train", driver));
        return found;
    }
    // Only gears reached from the driver are checked; one that nothing drives is no fault and
    // stays still in turns().
    std::vector<bool> seen(gears_.size(), false);
    // Walked with a stack of its own, so a long train cannot overflow the call stack.
    std::vector<std::size_t> open{driver};
    seen[driver] = true;
    while (!open.empty()) {
        const std::size_t g = open.back();
        open.pop_back();
        if (gears_[g].teeth <= 0) {
            found.push_back(fmt::format("gear {} has {} teeth", g, gears_[g].teeth));
        }
        for (std::size_t next : gears_[g].drives) {
            if (next >= gears_.size()) {
                found.push_back(fmt::format("gear {} drives gear {}, which is not in the train", g, next));
            } else if (seen[next]) {
                // This also catches a loop back to the driver, which is marked before the walk.
                // The gear is not pushed again, so the walk ends.
                found.push_back(fmt::format("gear {} is driven twice (by gear {} again)", next, g));
            } else {
                seen[next] = true;
                open.push_back(next);
            }
        }
    }
    return found;
}

std::vector<GearTrain::Turn> GearTrain::turns(std::size_t driver, float loopSeconds) const {
    std::vector<Turn> result(gears_.size());
    if (!faults(driver).empty()) {
        return result;
    }
    result[driver] = {true, 1.0f, loopSeconds};
    std::vector<std::size_t> open{driver};
    while (!open.empty()) {
        const std::size_t g = open.back();
        open.pop_back();
        for (std::size_t next : gears_[g].drives) {
            // A gear of 20 teeth driving one of 40 gives a ratio of 0.5, so a 10 s loop becomes 20
            // s, the other way round.
            const float ratio = static_cast<float>(gears_[g].teeth) / static_cast<float>(gears_[next].teeth);
            result[next] = {true, -result[g].direction, result[g].loopSeconds / ratio};
            open.push_back(next);
        }
    }
    return result;
}

} // namespace game
