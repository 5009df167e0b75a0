#pragma once

#include "interaction/items/ItemInter.h"

namespace game {

// Developer test item: the interactive base and nothing more.
class InterTEST : public ItemInter {};

} // namespace game
