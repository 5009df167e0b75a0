#pragma once

namespace game {

// The play-room games; analytics names and leaderboards are keyed on the value.
enum class MiniGameType {
    FloppyBall = 0,
    PlatformJump = 1,
    RadadRunner = 2,
    Ducks = 3,
    Battle = 4,
    Tetris = 5
};

} // namespace game
