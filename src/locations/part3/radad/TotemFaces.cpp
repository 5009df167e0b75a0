/*
 * Holds the segment puzzle's rules as functions without state of their own.
 */
#include "locations/part3/radad/TotemFaces.h"

#include "core/util/Extensions.h"
#include "platform/time/Random.h"

namespace game {

// Corrects a single step past either end: with 3 faces, 3 becomes 0 and -1 becomes 2.
int TotemFaces::wrap(int value, int faces) {
    if (value == faces) {
        return 0;
    }
    if (value < 0) {
        return faces - 1;
    }
    return value;
}

std::vector<int> TotemFaces::startStates(int count, plat::Random& random) {
    std::vector<int> states(static_cast<std::size_t>(count > 0 ? count : 0), 0);
    // With fewer than two segments there is no face from 1 to count - 1 to draw.
    if (count < 2) {
        return states;
    }
    for (int& s : states) {
        s = random.range(1, count);
    }
    Extensions::Shuffle(states, random);
    return states;
}

bool TotemFaces::matches(const std::vector<int>& current, const std::vector<int>& target) {
    return current == target;
}

} // namespace game
