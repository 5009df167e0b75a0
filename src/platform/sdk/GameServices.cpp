/*
 * Answers sign-in, score, achievement and saved-game calls from values held in memory, after
 * writing each call to the journal. A result is settled when the call is made and handed to its
 * callback through runOnLaterFrame. Only a successful authenticate sets authenticated_, and it
 * does so when its answer arrives, so scores, reports and saved games asked for before that frame
 * are answered as not signed in. Some queued callbacks hold this, so the object has to outlive
 * them.
 */
#include "platform/sdk/GameServices.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/LaterFrame.h"
#include "platform/sdk/Settings.h"

#include <algorithm>
#include <stdexcept>

namespace plat {

GameServices::GameServices(Engine& engine, const Settings* settings)
    : engine_(engine), journal_(engine.config().dataDir, "gameservices") {
    if (!settings) {
        return;
    }
    // Any text other than the three tested below leaves the member default, a successful sign-in.
    const std::string signIn = settings->getString("services.gameServices.signIn", "success");
    if (signIn == "pending") {
        setSignIn(Outcome::Pending);
    } else if (signIn == "canceled") {
        setSignIn(Outcome::Failure, SignInStatus::Canceled);
    } else if (signIn == "failure") {
        setSignIn(Outcome::Failure, SignInStatus::InternalError);
    }
    if (auto scores = settings->value("services.gameServices.scores"); scores && scores->is_object()) {
        for (const auto& [id, v] : scores->items()) {
            // Entries that are not whole numbers are skipped, and that leaderboard then has no
            // score.
            if (v.is_number_integer()) {
                scores_[id] = v.get<std::int64_t>();
            }
        }
    }
}

const char* GameServices::statusName(SignInStatus s) {
    switch (s) {
    case SignInStatus::Success:
        return "Success";
    case SignInStatus::Canceled:
        return "Canceled";
    case SignInStatus::InternalError:
        return "InternalError";
    }
    return "InternalError";
}

void GameServices::setSignIn(Outcome outcome, SignInStatus failure) {
    signIn_ = outcome;
    // A failed sign-in must not report Success, so that value is turned into Canceled.
    failure_ = failure == SignInStatus::Success ? SignInStatus::Canceled : failure;
}

void GameServices::activate() {
    journal_.append({{"call", "activate"}});
}

void GameServices::setDebugLog(bool on) {
    journal_.append({{"call", "setDebugLog"}, {"on", on}});
}

void GameServices::authenticate(bool silent, std::function<void(SignInStatus)> done) {
    journal_.append({{"call", "authenticate"}, {"silent", silent}});
    // A pending sign-in drops the callback: done is never called and authenticated_ keeps its
    // value.
    if (signIn_ == Outcome::Pending) {
        return;
    }
    // Fixed now, so a setSignIn before the answer frame does not alter this answer.
    const SignInStatus status = signIn_ == Outcome::Success ? SignInStatus::Success : failure_;
    runOnLaterFrame(engine_, [this, status, done = std::move(done)] {
        if (status == SignInStatus::Success) {
            // Set before done runs, so calls made from within done already count as signed in. A
            // failed attempt does not clear an earlier success.
            authenticated_ = true;
        }
        if (done) {
            done(status);
        }
    });
}

void GameServices::loadScores(const std::string& leaderboardId, std::function<void(const ScoreData&)> done) {
    journal_.append({{"call", "loadScores"}, {"leaderboard", leaderboardId}});
    if (loadFails_) {
        // Thrown in the caller's own frame, after the journal entry but before anything is queued,
        // so done never runs.
        throw std::runtime_error("the scores of " + leaderboardId + " cannot be loaded");
    }
    ScoreData data;
    // Without a score or a sign-in the answer still comes, with valid false and score 0. The score
    // is copied here, so a report that lands before the answer is not in it.
    if (auto s = scoreOf(leaderboardId); s && authenticated_) {
        data = {true, *s};
    }
    runOnLaterFrame(engine_, [data, done = std::move(done)] {
        if (done) {
            done(data);
        }
    });
}

void GameServices::reportScore(std::int64_t score, const std::string& leaderboardId,
                               std::function<void(bool)> done) {
    journal_.append({{"call", "reportScore"}, {"leaderboard", leaderboardId}, {"score", score}});
    const bool ok = reportOk_ && authenticated_ && !leaderboardId.empty();
    runOnLaterFrame(engine_, [this, ok, score, leaderboardId, done = std::move(done)] {
        if (ok) {
            // try_emplace inserts a first score and leaves an existing one alone; max then keeps
            // the better: 120 stored and 90 reported stays 120. A first score of -5 stays -5, as
            // it is not compared with a default 0.
            auto [it, added] = scores_.try_emplace(leaderboardId, score);
            it->second = std::max(it->second, score);
        }
        if (done) {
            done(ok);
        }
    });
}

void GameServices::reportProgress(const std::string& achievementId, double progress,
                                  std::function<void(bool)> done) {
    journal_.append({{"call", "reportProgress"}, {"achievement", achievementId}, {"progress", progress}});
    // Progress is journaled but not stored, and unlike reportScore an empty id is accepted.
    const bool ok = reportOk_ && authenticated_;
    runOnLaterFrame(engine_, [ok, done = std::move(done)] {
        if (done) {
            done(ok);
        }
    });
}

void GameServices::showLeaderboardUI(const std::string& leaderboardId) {
    journal_.append({{"call", "showLeaderboardUI"}, {"leaderboard", leaderboardId}});
}

void GameServices::showAchievementsUI() {
    journal_.append({{"call", "showAchievementsUI"}});
}

void GameServices::openSavedGame(const std::string& name,
                                 std::function<void(bool ok, const std::string& name)> done) {
    journal_.append({{"call", "openSavedGame"}, {"name", name}});
    // Depends on the sign-in alone; the name is passed back without looking anything up.
    const bool ok = authenticated_;
    runOnLaterFrame(engine_, [ok, name, done = std::move(done)] {
        if (done) {
            done(ok, name);
        }
    });
}

// Ignores the sign-in state; loadScores adds that check itself.
std::optional<std::int64_t> GameServices::scoreOf(const std::string& leaderboardId) const {
    auto it = scores_.find(leaderboardId);
    if (it == scores_.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace plat
