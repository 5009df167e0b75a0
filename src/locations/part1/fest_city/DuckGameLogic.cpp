/*
 * Keeps the stall's rules as a state and counters, with no scene objects involved. A run begins in
 * start, shoot judges each shot, and a miss blocks further shots until reloaded is called. Neither
 * start nor stop leaves the won state.
 */
#include "locations/part1/fest_city/DuckGameLogic.h"

namespace game {

bool DuckGameLogic::start() {
    if (state_ == State::won) {
        return false;
    }
    state_ = State::playing;
    ducksCounter_ = DUCK_TO_SHOOT;
    ducksVisible_ = DUCK_TO_SHOOT;
    isReloading_ = false;
    return true;
}

void DuckGameLogic::stop() {
    if (state_ != State::won) {
        state_ = State::idle;
    }
    isReloading_ = false;
}

DuckGameLogic::Shot DuckGameLogic::shoot(bool duckUp) {
    if (state_ != State::playing || isReloading_) {
        return Shot::refused;
    }
    if (!duckUp) {
        ducksCounter_ = DUCK_TO_SHOOT;
        isReloading_ = true;
        return Shot::missed;
    }
    // Three hits in a row leave 2, 1 and 0: the first two return hit, the third won.
    --ducksCounter_;
    if (ducksCounter_ > 0) {
        return Shot::hit;
    }
    state_ = State::won;
    return Shot::won;
}

void DuckGameLogic::reloaded() {
    isReloading_ = false;
}

bool DuckGameLogic::duckHid() {
    if (state_ != State::playing) {
        return false;
    }
    --ducksVisible_;
    return true;
}

bool DuckGameLogic::raiseFirstAfterMiss() {
    if (ducksVisible_ != 0) {
        return false;
    }
    ducksVisible_ = 1;
    return true;
}

} // namespace game
