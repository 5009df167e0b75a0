#pragma once

namespace game::PlayRoom::Games::DuckGame {

// One level of the shooting gallery: its time limit and the run score that passes it.
class DucksGameLevel {
public:
    int LevelNumber = 0;   // from 0
    int LevelDuration = 0; // seconds
    int TargetPoints = 0;  // a run score: the score is not reset between levels
};

} // namespace game::PlayRoom::Games::DuckGame
