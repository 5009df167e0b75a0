#pragma once

#include "locations/kit/NamedSound.h"

namespace game {

// A stone house sound entry.
struct StoneHouseSound : NamedSound {};

} // namespace game
