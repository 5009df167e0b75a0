#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "playroom/common/LocationGameplayListener.h"

#include <string>

namespace game {

class TetrisGame;

// Starts colour Tetris when the play room opens and hears its game over; the game shows its own
// game-over screen with a restart, so the host keeps nothing but the count of finished games.
class PlayRoomTetrisHost : public plat::Component, public PlayRoom::LocationGameplayListener {
public:
    plat::Handle<TetrisGame> tetrisGame;

    int finishedGames() const { return _finishedGames; }

    void onStarted() override;
    void OnGameFinished() override;

protected:
    std::string ListenerName() const override { return "PlayRoomTetrisHost"; }

private:
    int _finishedGames = 0;
};

} // namespace game
