#pragma once

#include "platform/scene/EngineSystem.h"
#include "platform/sdk/ServiceJournal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace plat {

class Engine;
class Settings;

// The game-services stand-in: sign-in, leaderboards, achievements and saved games. Every answer
// comes on a later frame; every call goes to gameservices.jsonl. Scripted by the settings
// (services.gameServices.signIn: "success", "canceled", "failure" or "pending" (never answers);
// services.gameServices.scores: leaderboard id to the player's score) or by the setters.
class GameServices : public EngineSystem {
public:
    enum class SignInStatus { Success, Canceled, InternalError };
    enum class Outcome { Success, Failure, Pending };

    // The player's row of a leaderboard; valid only when the player has a score there.
    struct ScoreData {
        bool valid = false;
        std::int64_t score = 0;
    };

    GameServices(Engine& engine, const Settings* settings);

    void activate();
    void setDebugLog(bool on);
    void authenticate(bool silent, std::function<void(SignInStatus)> done);
    bool isAuthenticated() const { return authenticated_; }
    // The player's own row, all time, public; throws std::runtime_error when the load is scripted
    // to fail to start.
    void loadScores(const std::string& leaderboardId, std::function<void(const ScoreData&)> done);
    // A leaderboard keeps the player's best.
    void reportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done);
    void reportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done);
    void showLeaderboardUI(const std::string& leaderboardId); // "" shows every leaderboard
    void showAchievementsUI();
    // Opens the named cloud save (cache or network, longest play time wins conflicts).
    void openSavedGame(const std::string& name, std::function<void(bool ok, const std::string& name)> done);

    static const char* statusName(SignInStatus s);
    std::optional<std::int64_t> scoreOf(const std::string& leaderboardId) const;

    // Scripting.
    void setSignIn(Outcome outcome, SignInStatus failure = SignInStatus::Canceled);
    void setScore(const std::string& leaderboardId, std::int64_t score) { scores_[leaderboardId] = score; }
    void setLoadFails(bool fails) { loadFails_ = fails; }
    void setReportSucceeds(bool ok) { reportOk_ = ok; }
    const ServiceJournal& journal() const { return journal_; }

private:
    Engine& engine_;
    ServiceJournal journal_;
    std::map<std::string, std::int64_t> scores_;
    Outcome signIn_ = Outcome::Success;
    SignInStatus failure_ = SignInStatus::Canceled;
    bool loadFails_ = false;
    bool reportOk_ = true;
    bool authenticated_ = false;
};

} // namespace plat
