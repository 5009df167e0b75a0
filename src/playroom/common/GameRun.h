#pragma once

#include "platform/scene/Handle.h"
#include "playroom/common/IGameplayListener.h"

namespace game::PlayRoom {

// A game's side of its host: the listener kept by handle (hosts are scene components; a host
// that is gone reads as none) and the end of the run reported once per run, whatever is pressed
// or raised after it.
class GameRun {
public:
    // A new run for this host (StartGame).
    void Begin(IGameplayListener& listener);
    // A new run for the same host (RestartGame).
    void Restart() { _finished = false; }

    IGameplayListener* Listener() const { return _listener.get(); }
    bool HasListener() const { return static_cast<bool>(_listener); }
    bool IsFinished() const { return _finished; }

    // The listener's OnGameFinished unless this run already reported it; false when skipped.
    bool Finish();
    // OnScoreReceived on the listener, when there is one.
    void SendScore(int scoreCount, MiniGameType gameType) const;
    // The listener's GetScore, 0 without a listener.
    int Score() const;

private:
    plat::Handle<IGameplayListener> _listener;
    bool _finished = false;
};

} // namespace game::PlayRoom
