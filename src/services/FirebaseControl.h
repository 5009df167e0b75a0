#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <nlohmann/json.hpp>

namespace game {

// Starts the analytics and remote configuration services once per run, sets the remote defaults,
// fetches and activates the remote values, and answers the two questions asked of them. Its ready
// handle is what every analytics send tests. Lives on a root object kept across scenes; a second
// instance removes itself.
class FirebaseControl : public plat::Component {
public:
    static constexpr const char* RC_REWARDED_TIME = "REWARDED_AD_DELAY";
    static constexpr const char* RC_XMAS_SHOW_FLAG = "XMAS_CHAPTER_SHOW";
    // The remote defaults are the settings' "remoteConfigDefaults"; these stand in for a key the
    // file lacks.
    static constexpr const char* REMOTE_DEFAULTS_SETTING = "remoteConfigDefaults";
    static constexpr int kDefaultRewardedDelay = 2;
    static constexpr int kDefaultXmasShow = 0;

    static FirebaseControl* shared() { return shared_; }
    // The services' start-up check has succeeded.
    static bool IsFirebaseReady();
    // Seconds between free rewarded ads; 0 while the services are not ready.
    static int GetTimeForRewarded();
    // The seasonal chapter is offered: only a value of exactly 1.
    static bool IsXmasAvailable();

    void onCreated() override;
    void onStarted() override;
    void onDestroyed() override;

    void SetRemoteConfigDefaults();
    void FetchRemoteConfig(std::function<void()> onFetchAndActivateSuccessful);
    void ActivateRetrievedRemoteConfigValues(std::function<void()> onFetchAndActivateSuccessful);

    // The defaults table handed to the remote configuration service.
    static nlohmann::ordered_json remoteDefaults();

private:
    void onDependencyStatus(const std::string& status);

    static inline FirebaseControl* shared_ = nullptr;
    // Written once, on the main thread: the start-up check answers there, so nothing races on it.
    bool app_ = false;
};

} // namespace game
