#pragma once

#include "playroom/common/IGameplayListener.h"

#include <string>

namespace game::PlayRoom {

// The part of IGameplayListener that location hosts share: they keep no score, so scores are
// ignored and the score queries log and answer 0. The host only waits for OnGameFinished.
class LocationGameplayListener : public IGameplayListener {
public:
    void OnScoreReceived(int scoreCount, MiniGameType gameType) override;
    int GetScore() override;
    int GetHighScore() override;

protected:
    // For the log lines.
    virtual std::string ListenerName() const { return "LocationGameplayListener"; }
};

} // namespace game::PlayRoom
