#pragma once

#include "playroom/common/MiniGameType.h"

namespace game::PlayRoom {

// The host of a game: the play-room TV, a location goal or the Tetris host. Hosts are scene
// components, so games keep them by handle.
class IGameplayListener {
public:
    virtual ~IGameplayListener() = default;

    // The run has ended; called once per run.
    virtual void OnGameFinished() = 0;
    // Adds scoreCount (which may be negative) to the run's score.
    virtual void OnScoreReceived(int scoreCount, MiniGameType gameType) = 0;
    virtual int GetScore() = 0;
    virtual int GetHighScore() = 0;
};

} // namespace game::PlayRoom
