#pragma once

#include "core/run/Game.h"

namespace game {

// The run of a prequel location: the same as the main run.
class GamePrequel : public Game {};

} // namespace game
