#pragma once

#include "platform/time/DateTime.h"

namespace game::PlayRoom {

// The TV's wall-clock rule for an interstitial after a finished run: the first finished run of a
// visit shows one whatever its game; after that one is due only when more than the game's seconds
// between ads have passed since the last attempt (-1: every run). An attempt without an ad ready
// still counts as the last ad.
class InterstitialTimer {
public:
    explicit InterstitialTimer(plat::DateTime start = {}) : _timeForAd(start) {}

    double SecondsPassed(plat::DateTime now) const { return (now - _timeForAd).totalSeconds(); }
    bool IsDue(plat::DateTime now, int durationInSecondsBetweenAd) const {
        return _needToShowAd || SecondsPassed(now) > durationInSecondsBetweenAd;
    }
    void MarkAttempt(plat::DateTime now) {
        _timeForAd = now;
        _needToShowAd = false;
    }
    bool NeedToShowAd() const { return _needToShowAd; }

private:
    plat::DateTime _timeForAd;
    bool _needToShowAd = true;
};

} // namespace game::PlayRoom
