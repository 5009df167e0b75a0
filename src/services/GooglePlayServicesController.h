#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/sdk/GameServices.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// Signs the player in to the game services 3 s after it starts and reads and posts leaderboard
// scores. Not signed in: reads answer -1, posts are dropped, the leaderboard asks for a sign-in.
// One instance, kept across scenes.
class GooglePlayServicesController : public plat::Component {
public:
    static constexpr const char* CloudSaveName = "FindTolvanData";
    static constexpr float kSignInDelay = 3.0f;

    static GooglePlayServicesController* Instance() { return instance_; }
    bool ConnectedToGooglePlay() const { return connected_; }

    void onCreated() override;
    void onStarted() override;
    void onDestroyed() override;

    void CheckForConnectionToPlayServices(std::function<void(bool)> success);
    void GetScore(const std::string& leaderboardId, std::function<void(std::int64_t)> getScoreCallBack);
    void SetScore(std::int64_t score, const std::string& leaderboardId);
    void ShowLeaderboard(const std::string& leaderboardId);
    void ShowAchievementsUI();
    void UnlockAchievement(const std::string& achievementId);
    void OpenSavedGame(std::function<void(bool ok, const std::string& name)> callback);

private:
    plat::Routine SignIn();
    void ProcessAuthentication(plat::GameServices::SignInStatus status);
    plat::GameServices* services() const;

    static inline GooglePlayServicesController* instance_ = nullptr;
    bool connected_ = false;
};

} // namespace game
