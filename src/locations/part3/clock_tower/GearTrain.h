#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace game {

// The tower clock's gears as a train: each gear drives the gears it meshes with, the other way
// round, each turning a full loop in its driver's loop time times its own teeth over the driver's.
// The train is checked when it is set up: it must be a tree from the driving gear with teeth above
// zero, so a bad scene is reported instead of looping for ever or dividing by zero.
class GearTrain {
public:
    struct Gear {
        int teeth = 0;
        std::vector<std::size_t> drives; // indices of the gears it meshes with
    };
    // How one gear of the running train turns.
    struct Turn {
        bool turns = false;     // reached from the driving gear
        float direction = 0.0f; // +1 as the driving gear, -1 the other way
        float loopSeconds = 0.0f;
    };

    explicit GearTrain(std::vector<Gear> gears) : gears_(std::move(gears)) {}

    // What is wrong with the train driven by that gear, one line per fault; empty when it runs.
    std::vector<std::string> faults(std::size_t driver) const;
    // The turns of every gear with the driver's loop in loopSeconds; every gear stays still when
    // the train has a fault.
    std::vector<Turn> turns(std::size_t driver, float loopSeconds) const;

private:
    std::vector<Gear> gears_;
};

} // namespace game
