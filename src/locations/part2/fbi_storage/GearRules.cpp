/*
 * Keeps one state per gear and changes them through clicks that turn a gear and its dependent. The
 * constructor rejects links that point outside the set, which lets click index a dependent without
 * another check. A shuffle sends the gears home and then goes through click itself, so it follows
 * the same links and directions as any other click.
 */
#include "locations/part2/fbi_storage/GearRules.h"

#include "platform/time/Random.h"

#include <stdexcept>
#include <string>

namespace game {

// Members are initialised in declaration order, so gears_ already holds the set when states_ takes
// its size.
GearRules::GearRules(std::vector<Setup> gears) : gears_(std::move(gears)), states_(gears_.size(), 0) {
    for (const Setup& g : gears_) {
        if (g.dependent < 0 || g.dependent >= count()) {
            throw std::invalid_argument("a gear depends on gear " + std::to_string(g.dependent) +
                                        " of a set of " + std::to_string(count()));
        }
    }
}

int GearRules::step(int state, int direction) {
    // The remainder of a negative sum is negative in C++: from 0, a step of -1 gives -1 and then
    // 5, while 5 plus 1 gives 0.
    const int next = (state + direction) % STEPS_COUNT;
    return next < 0 ? next + STEPS_COUNT : next;
}

float GearRules::angle(int state, int direction) {
    return ANGLE_STEP * static_cast<float>(state * direction);
}

void GearRules::setStates(std::vector<int> states) {
    if (states.size() != states_.size()) {
        throw std::invalid_argument("states for another set of gears");
    }
    states_ = std::move(states);
}

void GearRules::click(int gear) {
    if (gear < 0 || gear >= count()) {
        return;
    }
    const auto turn = [this](int i) {
        auto& s = states_[static_cast<std::size_t>(i)];
        s = step(s, direction(gears_[static_cast<std::size_t>(i)].clockwise));
    };
    turn(gear);
    // A gear that is its own dependent turns two steps.
    turn(gears_[static_cast<std::size_t>(gear)].dependent);
}

bool GearRules::isHome(int gear) const {
    return gear >= 0 && gear < count() && states_[static_cast<std::size_t>(gear)] == 0;
}

bool GearRules::isSolved() const {
    for (int s : states_) {
        if (s != 0) {
            return false;
        }
    }
    return true;
}

std::vector<int> GearRules::shuffle(plat::Random& random) {
    std::vector<int> clicks;
    states_.assign(gears_.size(), 0);
    if (gears_.empty()) {
        return clicks;
    }
    const auto clickOne = [&] {
        const int g = random.range(0, count());
        click(g);
        clicks.push_back(g);
    };
    for (int i = 0; i < SHUFFLE_CLICKS; ++i) {
        clickOne();
    }
    // A click always moves the gear clicked, so one more leaves a solved set unsolved.
    while (isSolved()) {
        clickOne();
    }
    return clicks;
}

} // namespace game
