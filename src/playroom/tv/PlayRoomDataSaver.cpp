/*
 * Keeps one best score per game in PlayerPrefs; SaveHighScore reads the old value through
 * GetHighScore first, so an equal or lower score, or a first score of 0, writes nothing.
 */
#include "playroom/tv/PlayRoomDataSaver.h"

#include "core/progress/PlayerPrefs.h"

namespace game::PlayRoom {

std::string PlayRoomDataSaver::Key(MiniGameType type) {
    return std::string(HIGH_SCORE_KEY) + std::string(MiniGameTypeName(type));
}

int PlayRoomDataSaver::GetHighScore(MiniGameType type) {
    return PlayerPrefs::GetInt(Key(type), 0);
}

bool PlayRoomDataSaver::SaveHighScore(int score, MiniGameType type) {
    if (GetHighScore(type) >= score) {
        return false;
    }
    PlayerPrefs::SetInt(Key(type), score);
    return true;
}

} // namespace game::PlayRoom
