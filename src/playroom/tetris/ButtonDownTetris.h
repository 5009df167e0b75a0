#pragma once

#include "interaction/items/ItemInter.h"

namespace game {

// The down button: while it is held the shape falls faster. The game listens to its touch-down
// and touch-up callbacks.
class ButtonDownTetris : public ItemInter {};

} // namespace game
