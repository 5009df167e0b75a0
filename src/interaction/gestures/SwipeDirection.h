/*
 * Names the four swipe directions with fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace game {

enum class SwipeDirection : std::int32_t { up = 0, down = 1, right = 2, left = 3 };

} // namespace game
