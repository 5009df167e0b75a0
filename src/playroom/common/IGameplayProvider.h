#pragma once

#include "playroom/common/MiniGameType.h"

#include <functional>

namespace game::PlayRoom {

class IGameplayListener;
class IGameplayProvider;

// Every host passes an empty one; the end of a run reaches the host only through the listener.
using GameFinishedCallback = std::function<void(IGameplayProvider&)>;

// A hosted game.
class IGameplayProvider {
public:
    virtual ~IGameplayProvider() = default;

    // Starts a run; the game keeps the listener for this run and every restart.
    virtual void StartGame(IGameplayListener& gameplayListener, GameFinishedCallback OnGameFinished) = 0;
    // A new run after a finished one, same listener. Games that only locations host log it and
    // do nothing.
    virtual void RestartGame() = 0;
    virtual MiniGameType GetGameType() = 0;
};

} // namespace game::PlayRoom
