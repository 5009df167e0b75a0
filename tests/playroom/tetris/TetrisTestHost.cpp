/*
 * Starts the handle's game with this host as listener; an empty handle does nothing.
 */
#include "playroom/tetris/TetrisTestHost.h"

#include "playroom/tetris/TetrisGame.h"

namespace test {

void TetrisTestHost::onStarted() {
    if (game::TetrisGame* game = tetrisGame.get()) {
        game->StartGame(*this, {});
    }
}

} // namespace test
