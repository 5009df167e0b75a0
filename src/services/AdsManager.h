#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/sdk/AdsService.h"

#include <functional>
#include <optional>
#include <string>

namespace plat {
class Routine;
}

namespace game {

// Keeps one interstitial and one rewarded ad loaded through the ads service, shows them on request
// and loads the next after each show. Unit ids and the targeting keyword come from the settings and
// are never logged. Until a connectivity watcher reports otherwise the device counts as online.
class AdsManager : public plat::Component {
public:
    using Kind = plat::AdsService::Kind;

    // A rewarded ad has loaded: free-hint buttons refresh.
    plat::Action<> OnRewardedLoaded;
    // Just before a rewarded ad shows.
    plat::Action<> rewardedShowCallback;

    virtual bool IsInterstitialLoaded() const;
    // Shows the interstitial when one can be shown, else calls onDone at once. onDone runs once.
    virtual void showInterstitial(std::function<void()> onDone);
    bool IsRewardedVideoReady() const;
    // onRewarded runs when the reward is earned; nothing runs without a ready ad or a reward.
    void ShowRewardedVideo(std::function<void()> onRewarded, std::function<void()> onCancel = {});
    void ReloadRewarded();
    void OnInternetConnectionChanged(bool isConnected);

    bool isInitRequestFinished() const { return isInitRequestFinished_; }
    bool isAnyOfAdaptersInitialized() const { return isAnyOfAdaptersInitialized_; }

    void onStarted() override;

private:
    plat::Routine initializeAds();
    plat::Routine requestInterstitial();
    plat::Routine requestRewarded();
    void onInitialized(const plat::AdsService::Adapters& adapters);
    plat::AdsService::Request buildRequest() const;
    std::string setting(const char* key) const;
    void interstitialFinished();
    void loadFailed(Kind kind, const plat::AdsService::LoadError& error);

    bool online_ = true;
    bool isInitRequestFinished_ = false;
    bool isAnyOfAdaptersInitialized_ = false;
    std::optional<plat::AdsService::AdId> interstitial_;
    std::optional<plat::AdsService::AdId> rewardedAd_;
    std::function<void()> onInterstitialFinished_;
    std::function<void()> onRewardedAction_;
    std::function<void()> onCancelAction_;
};

} // namespace game
