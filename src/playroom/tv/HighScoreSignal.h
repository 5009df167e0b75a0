#pragma once

namespace game::PlayRoom {

// When a run beats the stored best score, the TV signals it once, at the first point above it;
// a run that starts from a best of 0 stores a new best on every point and never signals.
class HighScoreSignal {
public:
    void BeginRun(int bestAtStart) {
        _firstTimePlaying = bestAtStart == 0;
        _highScoreChangedOverSesion = false;
    }
    // The run's score has just been stored as the best: true when the signal fires now.
    bool OnBestStored() {
        if (_firstTimePlaying || _highScoreChangedOverSesion) {
            return false;
        }
        _highScoreChangedOverSesion = true;
        return true;
    }
    bool FirstTimePlaying() const { return _firstTimePlaying; }
    bool HighScoreChangedOverSesion() const { return _highScoreChangedOverSesion; }

private:
    bool _firstTimePlaying = false;
    bool _highScoreChangedOverSesion = false;
};

} // namespace game::PlayRoom
