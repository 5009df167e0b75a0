#pragma once

#include "locations/part1/bedroom/ItemSpider.h"

namespace game {

// The spider in the garage's web, as the bedroom's.
class CI_SpiderGarage : public ItemSpider {};

} // namespace game
