#pragma once

#include "playroom/common/MiniGameType.h"

#include <string>

namespace game::PlayRoom {

// The stored best score of each play-room game, "mini_hightscore" followed by the game's member
// name (mini_hightscoreDucks). A score is written only when it beats the stored one.
class PlayRoomDataSaver {
public:
    static constexpr const char* HIGH_SCORE_KEY = "mini_hightscore";

    static std::string Key(MiniGameType type);
    // 0 when nothing is stored.
    static int GetHighScore(MiniGameType type);
    // True when score was above the stored best and is now stored.
    static bool SaveHighScore(int score, MiniGameType type);
};

} // namespace game::PlayRoom
