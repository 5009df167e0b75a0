#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "playroom/common/LocationGameplayListener.h"

#include <string>

namespace game {
class TetrisGame;
}

namespace test {

// Hosts colour Tetris as a location host does: starts it when the room opens and only counts its
// finished games (the game shows its own game-over screen with a restart).
class TetrisTestHost : public plat::Component, public game::PlayRoom::LocationGameplayListener {
public:
    plat::Handle<game::TetrisGame> tetrisGame;

    int finishedGames() const { return _finishedGames; }

    void onStarted() override;
    void OnGameFinished() override { ++_finishedGames; }

protected:
    std::string ListenerName() const override { return "TetrisTestHost"; }

private:
    int _finishedGames = 0;
};

} // namespace test
