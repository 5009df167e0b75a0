#pragma once

#include "interaction/drag/ItemDefDrag.h"

namespace game {

// The TV's remote: a plain drag item that switches on what it is dropped on.
class ItemRemoteControl : public ItemDefDrag {};

} // namespace game
