#pragma once

#include "core/run/SheriffSkin.h"

namespace game {

// The sheriff's speech window as a location dresses it: the sheriff wears the location's clothes.
class ISheriffWindow {
public:
    virtual ~ISheriffWindow() = default;
    virtual void SetSkin(SheriffSkin skin) = 0;
};

} // namespace game
