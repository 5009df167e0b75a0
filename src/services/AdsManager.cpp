/*
 * Starts the ad service and holds at most one interstitial and one rewarded ad for showing.
 * onStarted runs initializeAds, whose answer in onInitialized starts a load of each kind; once a
 * shown ad has closed or failed, the next load of its kind starts. The loads wait first and answer
 * later, so readiness has to be asked at the moment of showing. Service callbacks hold a Handle
 * and leave the manager alone once it is gone.
 */
#include "services/AdsManager.h"

#include "platform/log/Log.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/Settings.h"
#include "services/AnalyticsHelper.h"
#include "services/UserConsentManager.h"

#include <fmt/format.h>
#include <string>
#include <vector>

namespace game {

namespace {

plat::AdsService* ads() {
    return plat::Engine::current().findSystem<plat::AdsService>();
}

const char* yesNo(bool b) {
    return b ? "True" : "False";
}

} // namespace

std::string AdsManager::setting(const char* key) const {
    auto* settings = plat::Engine::current().findSystem<plat::Settings>();
    return settings ? settings->getString(key, "") : std::string();
}

void AdsManager::onStarted() {
    plat::Log::line("ADS__ START 22");
    startRoutine(initializeAds());
}

plat::Routine AdsManager::initializeAds() {
    co_await plat::WaitForSeconds{3.0f};
    plat::AdsService* service = ads();
    // Checked after the wait, so a connection lost or regained during those 3 s counts. If the
    // routine stops here offline, OnInternetConnectionChanged starts it again when the connection
    // returns.
    if (!online_ || !service) {
        co_return;
    }
    service->setHasUserConsent(UserConsentManager::HasUserConsent());
    plat::Log::line("ADS__ START in AdsManager");
    isInitRequestFinished_ = false;
    isAnyOfAdaptersInitialized_ = false;
    plat::Handle<AdsManager> self(this);
    service->initialize([self](const plat::AdsService::Adapters& adapters) {
        if (AdsManager* m = self.get()) {
            m->onInitialized(adapters);
        }
    });
}

void AdsManager::onInitialized(const plat::AdsService::Adapters& adapters) {
    plat::Log::line(fmt::format("ADS__ INITIALIZED, map.Count: {}", adapters.size()));
    std::vector<std::string> entries;
    for (const auto& [name, ready] : adapters) {
        if (ready) {
            plat::Log::line(fmt::format("Adapter: {} is initialized.", name));
            isAnyOfAdaptersInitialized_ = true;
        } else {
            plat::Log::line(fmt::format("Adapter: {} not ready.", name));
        }
        // Adapters A (ready) and B (not ready) are reported as A_ready and B_not_ready. One ready
        // adapter is enough to set the flag, and the loads below start whatever the adapters say.
        entries.push_back(name + (ready ? "_ready" : "_not_ready"));
        plat::Log::line(fmt::format("ADS__ STATE: {}", ready ? "Ready" : "NotReady"));
    }
    AnalyticsHelper::LogAdInitialized(entries);
    isInitRequestFinished_ = true;
    startRoutine(requestRewarded());
    startRoutine(requestInterstitial());
}

plat::AdsService::Request AdsManager::buildRequest() const {
    plat::AdsService::Request request;
    if (std::string keyword = setting("ads.targetingKeyword"); !keyword.empty()) {
        request.keywords.push_back(std::move(keyword));
    }
    // Consent is read again for each request, so a change applies from the next load and not to an
    // ad already held. Without consent npa is 1, which asks for non-personalised ads.
    request.extras["npa"] = UserConsentManager::HasUserConsent() ? "0" : "1";
    return request;
}

void AdsManager::loadFailed(Kind kind, const plat::AdsService::LoadError& error) {
    if (kind == Kind::Interstitial) {
        plat::Log::error("ADS", "ADS INTER_ Interstitial ad failed to load an ad with error : {}",
                         error.message);
    } else {
        plat::Log::error("ADS", "ADS_ Rewarded ad failed to load an ad with error : {}", error.message);
    }
    AnalyticsHelper::LogAddLoadError(std::to_string(error.code), plat::AdsService::name(kind),
                                     error.adapterClass);
}

plat::Routine AdsManager::requestInterstitial() {
    co_await plat::WaitForSeconds{3.0f};
    plat::AdsService* service = ads();
    if (!service) {
        co_return;
    }
    // The old ad is destroyed before the load, so until the answer comes IsInterstitialLoaded is
    // false and showInterstitial goes straight to its caller's action.
    if (interstitial_) {
        service->destroy(*interstitial_);
        interstitial_.reset();
    }
    plat::Log::line("ADS INTER_ Start reload interstitial");
    plat::Handle<AdsManager> self(this);
    service->load(
        Kind::Interstitial, setting("ads.interstitialUnitId"), buildRequest(),
        [self](std::optional<plat::AdsService::AdId> ad, std::optional<plat::AdsService::LoadError> error) {
            AdsManager* m = self.get();
            if (!m) {
                return;
            }
            if (ad) {
                m->interstitial_ = ad;
                plat::Log::line("ADS INTER_ 555");
            } else if (error) {
                m->loadFailed(Kind::Interstitial, *error);
            }
        });
}

plat::Routine AdsManager::requestRewarded() {
    // When onInitialized starts both loads, this delay of at most 0.5 s puts the rewarded one
    // ahead of the interstitial, which waits 3 s.
    co_await plat::WaitForSeconds{engine().random().range(0.0f, 0.5f)};
    plat::AdsService* service = ads();
    if (!service) {
        co_return;
    }
    if (rewardedAd_) {
        service->destroy(*rewardedAd_);
        rewardedAd_.reset();
    }
    plat::Log::line("ADS_ RequestRewardVideoAd");
    plat::Handle<AdsManager> self(this);
    service->load(
        Kind::Rewarded, setting("ads.rewardedUnitId"), buildRequest(),
        [self](std::optional<plat::AdsService::AdId> ad, std::optional<plat::AdsService::LoadError> error) {
            AdsManager* m = self.get();
            if (!m) {
                return;
            }
            if (ad) {
                plat::Log::line("ADS_ Rewarded ad loaded with response : stand-in");
                // Stored before OnRewardedLoaded, so whatever that call reaches can already find
                // the ad through IsRewardedVideoReady.
                m->rewardedAd_ = ad;
                m->OnRewardedLoaded();
            } else if (error) {
                m->loadFailed(Kind::Rewarded, *error);
            }
        });
}

// Holding an id is not enough: the service can still refuse to show it, so it is asked each time.
bool AdsManager::IsInterstitialLoaded() const {
    plat::AdsService* service = ads();
    return interstitial_ && service && service->canShow(*interstitial_);
}

void AdsManager::interstitialFinished() {
    // Taken before the call, so a finished action runs once even if the service reports twice.
    auto done = std::move(onInterstitialFinished_);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly. Doing so
    // before the call lets the action set a new one through showInterstitial without losing it.
    onInterstitialFinished_ = nullptr;
    if (done) {
        done();
    }
    startRoutine(requestInterstitial());
}

// onDone runs inside this call when no ad can be shown, otherwise when the ad closes or fails.
// Callers must therefore set their own state first, as the TV does with TvState::Ad.
void AdsManager::showInterstitial(std::function<void()> onDone) {
    onInterstitialFinished_ = std::move(onDone);
    if (!IsInterstitialLoaded()) {
        auto done = std::move(onInterstitialFinished_);
        onInterstitialFinished_ = nullptr;
        if (done) {
            done();
        }
        return;
    }
    plat::Handle<AdsManager> self(this);
    plat::AdsService::ShowCallbacks callbacks;
    callbacks.onClosed = [self] {
        if (AdsManager* m = self.get()) {
            m->interstitialFinished();
        }
    };
    callbacks.onFailed = [self](const std::string& message) {
        plat::Log::line(fmt::format("ADS INTER_ error: {}", message));
        if (AdsManager* m = self.get()) {
            m->interstitialFinished();
        }
    };
    // IsInterstitialLoaded has just checked both the service and the ad, which is why neither is
    // tested again here.
    ads()->show(*interstitial_, std::move(callbacks));
}

bool AdsManager::IsRewardedVideoReady() const {
    plat::AdsService* service = ads();
    return rewardedAd_ && service && service->canShow(*rewardedAd_);
}

void AdsManager::ShowRewardedVideo(std::function<void()> onRewarded, std::function<void()> onCancel) {
    onRewardedAction_ = std::move(onRewarded);
    onCancelAction_ = std::move(onCancel);
    plat::Log::line(fmt::format("ADS__ rewardedAd is null: {}", yesNo(!rewardedAd_)));
    if (!rewardedAd_) {
        return;
    }
    plat::AdsService* service = ads();
    const bool canShow = service && service->canShow(*rewardedAd_);
    plat::Log::line(fmt::format("ADS__ rewardedAd.CanShowAd(): {}", yesNo(canShow)));
    if (!canShow) {
        return;
    }
    plat::Log::line("ADS__ Start showing rewarded");
    rewardedShowCallback();
    plat::Handle<AdsManager> self(this);
    plat::AdsService::ShowCallbacks callbacks;
    callbacks.onReward = [self] {
        if (AdsManager* m = self.get()) {
            // Taken out before it runs, so a second report for the same ad pays nothing more.
            auto reward = std::move(m->onRewardedAction_);
            m->onRewardedAction_ = nullptr;
            if (reward) {
                reward();
            }
        }
    };
    // The next ad is loaded on close whether or not a reward came; requestRewarded destroys the
    // one just shown.
    callbacks.onClosed = [self] {
        plat::Log::line("APP__ HandleRewardBasedVideoClosed");
        if (AdsManager* m = self.get()) {
            m->startRoutine(m->requestRewarded());
        }
    };
    callbacks.onFailed = [self](const std::string& message) {
        plat::Log::line(fmt::format("ADS__ rewarded load error: {}", message));
        if (AdsManager* m = self.get()) {
            m->startRoutine(m->requestRewarded());
        }
    };
    service->show(*rewardedAd_, std::move(callbacks));
}

// Replaces a held ad too, even one that could still be shown.
void AdsManager::ReloadRewarded() {
    startRoutine(requestRewarded());
}

// Starts a new attempt only while no initialization has finished; after that, a returning
// connection changes just online_.
void AdsManager::OnInternetConnectionChanged(bool isConnected) {
    online_ = isConnected;
    if (!isConnected || isInitRequestFinished_) {
        return;
    }
    if (!isAnyOfAdaptersInitialized_) {
        startRoutine(initializeAds());
    }
}

} // namespace game
