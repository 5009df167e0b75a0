#pragma once

#include "ui/map/MapIcon.h"

namespace game {

// The slot after a part's last location; a click reports -1.
class MapIconComingSoon : public MapIcon {
public:
    void clicked() override {
        if (clickedCallback) {
            clickedCallback(LocName::ComingSoon);
        }
    }
};

} // namespace game
