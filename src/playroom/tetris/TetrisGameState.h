#pragma once

namespace game {

// IDLE: a shape may fall and the controls work; REMOVING: a landed shape is being settled and its
// runs removed, controls ignored; GAME_OVER: stopped.
enum class TetrisGameState : int { IDLE = 0, REMOVING = 1, GAME_OVER = 2 };

} // namespace game
