/*
 * Passes score, achievement and saved-game requests on to GooglePlayServicesController, which does
 * the work and holds the connection state. That controller is looked up on each call and not
 * stored, so it may appear or go away at any time.
 */
#include "services/GameplayStatsController.h"

#include "services/GooglePlayServicesController.h"
#include "services/KeptInstance.h"

namespace game {

void GameplayStatsController::onCreated() {
    registerKeptInstance(*this, instance_);
}

void GameplayStatsController::onDestroyed() {
    unregisterKeptInstance(*this, instance_);
}

void GameplayStatsController::GetScore(const std::string& leaderboardId,
                                       std::function<void(std::int64_t)> getScoreCallBack) {
    if (auto* gp = GooglePlayServicesController::Instance()) {
        gp->GetScore(leaderboardId, std::move(getScoreCallBack));
    } else if (getScoreCallBack) {
        // The same -1 that the controller gives when it cannot read a score, so callers have one
        // failure value to handle.
        getScoreCallBack(-1);
    }
}

void GameplayStatsController::SetScore(std::int64_t score, const std::string& leaderboardId) {
    if (auto* gp = GooglePlayServicesController::Instance()) {
        gp->SetScore(score, leaderboardId);
    }
}

// An empty id is passed on as it is; the controller then asks for the default leaderboard.
void GameplayStatsController::ShowLeaderboard(const std::string& leaderboardId) {
    if (auto* gp = GooglePlayServicesController::Instance()) {
        gp->ShowLeaderboard(leaderboardId);
    }
}

void GameplayStatsController::ShowAchievementsUI() {
    if (auto* gp = GooglePlayServicesController::Instance()) {
        gp->ShowAchievementsUI();
    }
}

void GameplayStatsController::UnlockAchievement(const std::string& achievementId) {
    if (auto* gp = GooglePlayServicesController::Instance()) {
        gp->UnlockAchievement(achievementId);
    }
}

// Without a controller the callback is dropped and never called, unlike the one of GetScore.
void GameplayStatsController::OpenSavedGame(std::function<void(bool ok, const std::string& name)> callback) {
    if (auto* gp = GooglePlayServicesController::Instance()) {
        gp->OpenSavedGame(std::move(callback));
    }
}

} // namespace game
