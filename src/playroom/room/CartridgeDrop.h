#pragma once

#include <vector>

namespace game::PlayRoom {

// Where a cartridge let go over the console goes, without a scene: into the first slot whose area
// holds it, whoever is in it. It is accepted only while no cartridge is current; then a cartridge
// resting in that slot (one ejected earlier) is sent home.
class CartridgeDrop {
public:
    struct Slot {
        bool holdsCartridge = false; // the cartridge is inside its placing area
        bool heldByAnother = false;  // another cartridge rests in it
    };
    struct Decision {
        int slot = -1; // none: the cartridge slides home
        bool evictsOther = false;
        bool accepted = false;
    };

    static Decision Decide(const std::vector<Slot>& slots, bool noCartridgeCurrent) {
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            if (slots[i].holdsCartridge) {
                return {i, noCartridgeCurrent && slots[i].heldByAnother, noCartridgeCurrent};
            }
        }
        return {};
    }
};

} // namespace game::PlayRoom
