#pragma once

#include "locations/kit/NamedSound.h"

namespace game {

// A forest-edge sound entry.
struct SoundDefaults : NamedSound {};

} // namespace game
