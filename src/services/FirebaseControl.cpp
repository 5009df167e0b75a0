/*
 * Runs the start-up chain for analytics and remote configuration: dependency check, ready flag,
 * defaults, fetch, activation. Each step starts from the callback of the one before, and a failed
 * step ends the chain with no retry here. The platform services are looked up again at each step,
 * and callbacks that need this component hold it by handle, so either may disappear in between.
 * The static questions can be asked at any time and fall back to 0 or false.
 */
#include "services/FirebaseControl.h"

#include "core/hub/HubCopy.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/sdk/Settings.h"
#include "services/AnalyticsHelper.h"

#include <fmt/format.h>

namespace game {

namespace {

plat::RemoteConfigService* remoteConfig() {
    plat::Engine* e = plat::Engine::currentOrNull();
    return e ? e->findSystem<plat::RemoteConfigService>() : nullptr;
}

const char* fetchStatusName(plat::RemoteConfigService::FetchStatus s) {
    switch (s) {
    case plat::RemoteConfigService::FetchStatus::Success:
        return "Success";
    case plat::RemoteConfigService::FetchStatus::Failure:
        return "Failure";
    case plat::RemoteConfigService::FetchStatus::Pending:
        return "Pending";
    }
    // Reached only by a value outside the enumerators, which the switch does not catch.
    return "Pending";
}

} // namespace

bool FirebaseControl::IsFirebaseReady() {
    return shared_ && shared_->app_;
}

int FirebaseControl::GetTimeForRewarded() {
    auto* rc = remoteConfig();
    if (!IsFirebaseReady() || !rc) {
        return 0;
    }
    auto v = rc->longValue(RC_REWARDED_TIME);
    // A key without a value also gives 0, so callers cannot tell that from services that are not
    // ready.
    return v ? static_cast<int>(*v) : 0;
}

bool FirebaseControl::IsXmasAvailable() {
    auto* rc = remoteConfig();
    if (!IsFirebaseReady() || !rc) {
        return false;
    }
    auto v = rc->longValue(RC_XMAS_SHOW_FLAG);
    // A missing value counts as not offered, and so does any other number, such as 2.
    return v && static_cast<int>(*v) == 1;
}

void FirebaseControl::onCreated() {
    plat::Log::line("Single: FirebaseControl");
    registerKeptHub(shared_, *this);
}

void FirebaseControl::onStarted() {
    // A surplus copy must not run the check again; only the registered instance goes on.
    if (shared_ != this) {
        return;
    }
    auto* analytics = plat::Engine::current().findSystem<plat::AnalyticsService>();
    plat::Log::line("Fire__: Start");
    if (!analytics) {
        plat::Log::error("FIRE_", "no analytics service: the services stay off");
        return;
    }
    plat::Handle<FirebaseControl> self(this);
    analytics->checkDependencies([self](const std::string& status) {
        if (FirebaseControl* fc = self.get()) {
            fc->onDependencyStatus(status);
        }
    });
}

void FirebaseControl::onDependencyStatus(const std::string& status) {
    // Any status text other than this exact one leaves the services off for the run.
    const bool available = status == plat::AnalyticsService::kAvailable;
    plat::Log::line(fmt::format("Fire__: DependencyStatus.Available: {}", available ? "True" : "False"));
    if (!available) {
        plat::Log::error("FIRE_", "Could not resolve all dependencies: {}", status);
        return;
    }
    // The flag has to be set first: FetchRemoteConfig refuses to run without it, and the event
    // below would be dropped.
    app_ = true;
    SetRemoteConfigDefaults();
    AnalyticsHelper::logFirebaseInitialized();
}

void FirebaseControl::onDestroyed() {
    // A surplus copy being destroyed must not clear the pointer to the instance still in use.
    if (shared_ == this) {
        shared_ = nullptr;
    }
}

nlohmann::ordered_json FirebaseControl::remoteDefaults() {
    plat::Engine* e = plat::Engine::currentOrNull();
    const plat::Settings* settings = e ? e->findSystem<plat::Settings>() : nullptr;
    auto value = [settings](const char* key, int fallback) {
        // The path looks like "remoteConfigDefaults.REWARDED_AD_DELAY". If the settings lack that
        // key, or there are no settings, the built-in value is used: 2 for the delay and 0 for the
        // chapter.
        const std::string path = std::string(REMOTE_DEFAULTS_SETTING) + "." + key;
        return settings ? settings->getInt(path, fallback) : std::int64_t{fallback};
    };
    // The JSON library reads a list of pairs that each start with a string as an object, so this
    // is a table of key and value.
    return {{RC_REWARDED_TIME, value(RC_REWARDED_TIME, kDefaultRewardedDelay)},
            {RC_XMAS_SHOW_FLAG, value(RC_XMAS_SHOW_FLAG, kDefaultXmasShow)}};
}

void FirebaseControl::SetRemoteConfigDefaults() {
    plat::Log::line("FIRE__ SetRemoteConfigDefaults");
    auto* rc = remoteConfig();
    if (!rc) {
        return;
    }
    plat::Handle<FirebaseControl> self(this);
    // The fetch waits for the defaults to be in place. It passes no action, as nothing at start-up
    // depends on the result.
    rc->setDefaults(remoteDefaults(), [self] {
        if (FirebaseControl* fc = self.get()) {
            fc->FetchRemoteConfig(nullptr);
        }
    });
}

// The action runs only after a successful fetch and activation. On every earlier exit it is
// dropped without a call, so a caller must not wait for it.
void FirebaseControl::FetchRemoteConfig(std::function<void()> action) {
    auto* rc = remoteConfig();
    if (!app_ || !rc) {
        plat::Log::line("FIRE__ the services are not initialised yet: no fetch");
        return;
    }
    plat::Log::line("Fire__ FetchRemoteConfig");
    plat::Handle<FirebaseControl> self(this);
    rc->fetch(0, [self, action = std::move(action)](bool completed) {
        FirebaseControl* fc = self.get();
        if (!fc) {
            return;
        }
        if (!completed) {
            plat::Log::line("FIRE__ FetchAsync incomplete: Status 'Faulted'");
            return;
        }
        fc->ActivateRetrievedRemoteConfigValues(action);
    });
}

void FirebaseControl::ActivateRetrievedRemoteConfigValues(std::function<void()> action) {
    auto* rc = remoteConfig();
    if (!rc) {
        return;
    }
    plat::Log::line(fmt::format("Fire__ info.LastFetchStatus: {}", fetchStatusName(rc->lastFetchStatus())));
    // A fetch that completed may still not have succeeded, so its status is tested separately
    // before the values are activated.
    if (rc->lastFetchStatus() != plat::RemoteConfigService::FetchStatus::Success) {
        return;
    }
    rc->activate([action = std::move(action)](bool) {
        auto* config = remoteConfig();
        if (!config) {
            return;
        }
        plat::Log::line(
            fmt::format("Remote data loaded and ready (last fetch time {}).", config->lastFetchTime()));
        // An empty action is allowed; the start-up fetch passes one.
        if (action) {
            action();
        }
        plat::Log::line(fmt::format("Fire__ count values: {}", config->allValues().size()));
        for (const auto& [k, v] : config->allValues()) {
            plat::Log::line("FIRE__ k/v: " + k + " -> " + v);
        }
    });
}

} // namespace game
