#pragma once

namespace game {

// The four turns of a light element, in the order a click steps back through them.
enum class ElementState : int { State_1 = 0, State_2 = 1, State_3 = 2, State_4 = 3 };

} // namespace game
