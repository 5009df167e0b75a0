#pragma once

#include "playroom/ducks/DucksGameLevel.h"

#include <vector>

namespace game::PlayRoom::Games::DuckGame {

// The rules of a ducks run, without a scene: the ten levels, the level being played, the hits of
// the current round of ducks and what a shot is worth.
class DucksRun {
public:
    static constexpr int POINTS_FOR_DUCK = 10;
    static constexpr int POINTS_FOR_MISSED_DUCK = -10;
    static constexpr int POINTS_FOR_DUCK_COMBO = 20;
    static constexpr int COMBO_HITS = 3; // every duck of a round

    // What one shot gives, in the order the host hears it: one delta per duck hit, then the combo
    // bonus, or the one miss delta.
    struct Shot {
        std::vector<int> scoreDeltas;
        std::vector<int> hitSoundIndices; // per duck hit: the hits of the round before it
        bool missed = false;
    };

    // The game's ten levels: 60 s for 200 points, then shorter and higher up to 30 s for 2000.
    static std::vector<DucksGameLevel> DefaultLevels();

    explicit DucksRun(std::vector<DucksGameLevel> levels = DefaultLevels());

    const std::vector<DucksGameLevel>& Levels() const { return _levels; }
    const DucksGameLevel& CurrentLevel() const { return _levels[_current]; }
    int LevelCount() const { return static_cast<int>(_levels.size()); }
    bool IsLastLevel() const { return _current + 1 >= LevelCount(); }
    int DucksShooted() const { return _ducksShooted; }

    // A new insertion of the cartridge starts at level 1; a restart keeps the level.
    void FirstLevel();
    // Not past the last level.
    void NextLevel();
    void NewRound() { _ducksShooted = 0; }

    // A shot that hit `hits` ducks, with the host's run score before it. A miss never takes the
    // score below 0.
    Shot Fire(int hits, int runScore);
    bool IsLevelPassed(int runScore) const { return runScore >= CurrentLevel().TargetPoints; }

private:
    std::vector<DucksGameLevel> _levels;
    int _current = 0;
    int _ducksShooted = 0;
};

} // namespace game::PlayRoom::Games::DuckGame
