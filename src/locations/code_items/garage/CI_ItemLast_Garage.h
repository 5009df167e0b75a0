#pragma once

#include "interaction/codeitems/CI_ItemLastElementToFind.h"

namespace game {

// The goal of the garage's code-item scene: its code item.
class CI_ItemLast_Garage : public CI_ItemLastElementToFind {};

} // namespace game
