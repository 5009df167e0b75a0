/*
 * Names the states a fighter can be in, one at a time.
 */
#pragma once

namespace game {

enum class BattlePlayerState { IDLE = 0, PUNCHING = 1, BLOCKING = 2, GET_HIT = 3, DEAD = 4 };

} // namespace game
