/*
 * Passes itself to the game as the listener, so each finished round comes back here to be counted.
 */
#include "playroom/shell/PlayRoomTetrisHost.h"

#include "platform/log/Log.h"
#include "playroom/tetris/TetrisGame.h"

namespace game {

void PlayRoomTetrisHost::onStarted() {
    if (TetrisGame* game = tetrisGame.get()) {
        game->StartGame(*this, {});
    }
}

void PlayRoomTetrisHost::OnGameFinished() {
    ++_finishedGames;
    plat::Log::line("PLAYROOM__ colour Tetris is over");
}

} // namespace game
