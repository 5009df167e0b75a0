#pragma once

namespace game {

// The frog's colour.
enum class FrogStateNames { Green, Blue, Red, Purple };

} // namespace game
