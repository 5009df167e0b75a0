/*
 * Signs the player in to the platform's game services shortly after start and serves scores,
 * leaderboards, achievements and saved games. The outcome of signing in is kept in connected_,
 * which score, leaderboard and saved-game requests read through CheckForConnectionToPlayServices;
 * achievements go straight to the service. The service itself is looked up for each request and
 * may be absent. What a caller hears on failure differs: a score request answers -1, while the
 * others just end.
 */
#include "services/GooglePlayServicesController.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"
#include "services/KeptInstance.h"

#include <exception>

namespace game {

void GooglePlayServicesController::onCreated() {
    registerKeptInstance(*this, instance_);
}

void GooglePlayServicesController::onDestroyed() {
    unregisterKeptInstance(*this, instance_);
}

void GooglePlayServicesController::onStarted() {
    // Keeps a surplus copy from starting a second sign-in.
    if (instance_ == this) {
        startRoutine(SignIn());
    }
}

plat::GameServices* GooglePlayServicesController::services() const {
    return engine().findSystem<plat::GameServices>();
}

plat::Routine GooglePlayServicesController::SignIn() {
    // The routine gives up control here, so requests made during the delay still find the player
    // not connected.
    co_await plat::WaitForSeconds{kSignInDelay};
    plat::GameServices* gs = services();
    if (!gs) {
        plat::Log::line("log in failed: no game services", plat::Log::Level::Warn);
        co_return;
    }
    gs->activate();
    gs->setDebugLog(true);
    // The answer can come after this component is destroyed; the handle keeps it from touching a
    // dead object.
    plat::Handle<GooglePlayServicesController> self(this);
    gs->authenticate(true, [self](plat::GameServices::SignInStatus status) {
        if (GooglePlayServicesController* c = self.get()) {
            c->ProcessAuthentication(status);
        }
    });
}

// Shared by the start-up sign-in and the one ShowLeaderboard starts. A failure leaves connected_
// as it was.
void GooglePlayServicesController::ProcessAuthentication(plat::GameServices::SignInStatus status) {
    if (status == plat::GameServices::SignInStatus::Success) {
        plat::Log::line("log in succeed");
        connected_ = true;
    } else {
        plat::Log::line(std::string("log in failed") + plat::GameServices::statusName(status));
    }
}

void GooglePlayServicesController::CheckForConnectionToPlayServices(std::function<void(bool)> success) {
    if (!connected_) {
        plat::Log::line("Not connected to google play");
    }
    // Called before this function returns, which is why the callers' lambdas can capture this
    // directly; a delayed answer would need a handle. The function must not be empty, since
    // calling an empty std::function throws.
    success(connected_);
}

void GooglePlayServicesController::GetScore(const std::string& leaderboardId,
                                            std::function<void(std::int64_t)> getScoreCallBack) {
    // Lets the caller pass no callback and still have every path below answer in the same way. It
    // holds no pointer to this component, so a late score can be delivered after the component is
    // gone.
    auto answer = [getScoreCallBack](std::int64_t score) {
        if (getScoreCallBack) {
            getScoreCallBack(score);
        }
    };
    CheckForConnectionToPlayServices([this, leaderboardId, answer](bool connected) {
        if (!connected) {
            plat::Log::line("Not connected to google play");
            answer(-1);
            return;
        }
        plat::GameServices* gs = services();
        if (!gs) {
            answer(-1);
            return;
        }
        try {
            gs->loadScores(leaderboardId, [answer](const plat::GameServices::ScoreData& data) {
                // A reply marked invalid becomes -1 as well, whatever score it carries.
                answer(data.valid ? data.score : -1);
            });
        } catch (const std::exception& e) {
            // An exception thrown while the request is being made is turned into the failure
            // answer, so the caller is not left waiting.
            plat::Log::line(std::string("GetScore failed: ") + e.what(), plat::Log::Level::Error);
            answer(-1);
        }
    });
}

void GooglePlayServicesController::SetScore(std::int64_t score, const std::string& leaderboardId) {
    CheckForConnectionToPlayServices([this, score, leaderboardId](bool connected) {
        plat::GameServices* gs = services();
        // A score that arrives without a connection is dropped; it is neither stored nor sent
        // later.
        if (!connected || !gs) {
            return;
        }
        plat::Log::line("tryes to update leaderboard");
        gs->reportScore(score, leaderboardId, [](bool ok) {
            plat::Log::line(ok ? "Leaderboard updated" : "Unable to updated Leaderboard");
        });
    });
}

void GooglePlayServicesController::ShowLeaderboard(const std::string& leaderboardId) {
    CheckForConnectionToPlayServices([this, leaderboardId](bool connected) {
        plat::GameServices* gs = services();
        if (!gs) {
            return;
        }
        // The request turns into a sign-in attempt and ends there. The leaderboard does not open
        // by itself afterwards; once signed in, the player has to ask again.
        if (!connected) {
            plat::Handle<GooglePlayServicesController> self(this);
            gs->authenticate(false, [self](plat::GameServices::SignInStatus status) {
                if (GooglePlayServicesController* c = self.get()) {
                    c->ProcessAuthentication(status);
                }
            });
            return;
        }
        if (leaderboardId.empty()) {
            plat::Log::line("Tryes to show default leaderboard");
            gs->showLeaderboardUI("");
        } else {
            plat::Log::line("Tryes to show leaderboard with id: " + leaderboardId);
            gs->showLeaderboardUI(leaderboardId);
        }
    });
}

// There is no connection test here or in UnlockAchievement, so these requests reach the service
// even when signing in has failed.
void GooglePlayServicesController::ShowAchievementsUI() {
    if (plat::GameServices* gs = services()) {
        gs->showAchievementsUI();
    }
}

void GooglePlayServicesController::UnlockAchievement(const std::string& achievementId) {
    plat::Log::line("Trying to unlock achievement");
    if (plat::GameServices* gs = services()) {
        // The achievement is unlocked in one step by reporting a progress of 100.0; the outcome is
        // logged and not returned to the caller.
        gs->reportProgress(achievementId, 100.0, [](bool ok) {
            plat::Log::line(std::string("Achievement unlocked : ") + (ok ? "True" : "False"));
        });
    }
}

void GooglePlayServicesController::OpenSavedGame(
    std::function<void(bool ok, const std::string& name)> callback) {
    CheckForConnectionToPlayServices([this, callback](bool connected) {
        plat::GameServices* gs = services();
        // Without a connection or a service the callback is never called, so a caller must not
        // hold anything back until it runs.
        if (connected && gs) {
            gs->openSavedGame(CloudSaveName, callback);
        }
    });
}

} // namespace game
