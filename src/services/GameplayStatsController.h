#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// What the play room calls for scores: forwards everything to GooglePlayServicesController. With
// none registered a score reads -1 and the rest does nothing. One instance, kept across scenes.
class GameplayStatsController : public plat::Component {
public:
    static GameplayStatsController* Instance() { return instance_; }

    void onCreated() override;
    void onDestroyed() override;

    void GetScore(const std::string& leaderboardId, std::function<void(std::int64_t)> getScoreCallBack);
    void SetScore(std::int64_t score, const std::string& leaderboardId);
    void ShowLeaderboard(const std::string& leaderboardId);
    void ShowAchievementsUI();
    void UnlockAchievement(const std::string& achievementId);
    void OpenSavedGame(std::function<void(bool ok, const std::string& name)> callback);

private:
    static inline GameplayStatsController* instance_ = nullptr;
};

} // namespace game
