/*
 * Passes a run's score and its end on to the host, and does without when the host is gone.
 */
#include "playroom/common/GameRun.h"

#include "platform/log/Log.h"

namespace game::PlayRoom {

void GameRun::Begin(IGameplayListener& listener) {
    _listener = &listener;
    if (!_listener) {
        plat::Log::error("PlayRoom", "a game host must be a scene component; this run has no host");
    }
    _finished = false;
}

bool GameRun::Finish() {
    if (_finished) {
        return false;
    }
    // Set before the call, so a host that calls Finish() again from inside OnGameFinished gets
    // false rather than a second report.
    _finished = true;
    if (auto* l = _listener.get()) {
        l->OnGameFinished();
    }
    return true;
}

void GameRun::SendScore(int scoreCount, MiniGameType gameType) const {
    if (auto* l = _listener.get()) {
        l->OnScoreReceived(scoreCount, gameType);
    }
}

int GameRun::Score() const {
    auto* l = _listener.get();
    return l ? l->GetScore() : 0;
}

} // namespace game::PlayRoom
