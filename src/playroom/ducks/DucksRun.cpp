/*
 * Works out what a shot is worth and which level is being played. An empty level list is refused
 * at construction, which keeps _current a valid index for CurrentLevel.
 */
#include "playroom/ducks/DucksRun.h"

#include <algorithm>
#include <stdexcept>

namespace game::PlayRoom::Games::DuckGame {

std::vector<DucksGameLevel> DucksRun::DefaultLevels() {
    const int durations[] = {60, 50, 40, 35, 30, 30, 30, 30, 30, 30};
    std::vector<DucksGameLevel> levels;
    for (int i = 0; i < 10; ++i) {
        levels.push_back({i, durations[i], (i + 1) * 200});
    }
    return levels;
}

DucksRun::DucksRun(std::vector<DucksGameLevel> levels) : _levels(std::move(levels)) {
    if (_levels.empty()) {
        throw std::invalid_argument("a ducks run needs at least one level");
    }
}

void DucksRun::FirstLevel() {
    _current = 0;
    _ducksShooted = 0;
}

void DucksRun::NextLevel() {
    _current = std::min(_current + 1, LevelCount() - 1);
}

// One earlier hit and then a shot on two ducks gives 10, 10 and the bonus of 20, because the count
// lands on exactly three. A miss leaves the round's count alone.
DucksRun::Shot DucksRun::Fire(int hits, int runScore) {
    Shot shot;
    for (int i = 0; i < hits; ++i) {
        shot.scoreDeltas.push_back(POINTS_FOR_DUCK);
        shot.hitSoundIndices.push_back(_ducksShooted);
        ++_ducksShooted;
    }
    if (hits <= 0) {
        shot.missed = true;
        // With a score of 25 a miss gives -10, with 4 it gives -4 and with 0 it gives 0.
        shot.scoreDeltas.push_back(runScore < -POINTS_FOR_MISSED_DUCK ? -std::max(runScore, 0)
                                                                      : POINTS_FOR_MISSED_DUCK);
    } else if (_ducksShooted == COMBO_HITS) {
        shot.scoreDeltas.push_back(POINTS_FOR_DUCK_COMBO);
    }
    return shot;
}

} // namespace game::PlayRoom::Games::DuckGame
