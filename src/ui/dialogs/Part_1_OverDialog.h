#pragma once

#include "ui/dialogs/DialogOnWire.h"

namespace game {

// The first story part is over. No key opens it yet.
class Part_1_OverDialog : public DialogOnWire {};

} // namespace game
