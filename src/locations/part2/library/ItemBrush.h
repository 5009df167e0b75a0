#pragma once

#include "interaction/drag/ItemDefDrag_2.h"

namespace game {

// The brush that scrubs the camera: a plain drag item of its own name.
class ItemBrush : public ItemDefDrag_2 {};

} // namespace game
