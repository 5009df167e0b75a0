#pragma once

#include "interaction/ItemInter.h"

namespace game {

// Developer test item: the interactive base and nothing more.
class InterTEST : public ItemInter {};

} // namespace game
