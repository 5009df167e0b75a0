/*
 * Gives rewarded-ad callers free functions that look up the ads manager or the cool-down timer on
 * each call and cope with its absence.
 */
#include "services/RewardedOffer.h"

#include "core/hub/GameManager.h"
#include "platform/log/Log.h"
#include "services/AdsManager.h"
#include "services/RewardedTimeManager.h"

namespace game::RewardedOffer {

AdsManager* adsManager() {
    GameManager* gm = GameManager::shared();
    return gm ? gm->adsManager.get() : nullptr;
}

bool isRewardedVideoReady() {
    AdsManager* ads = adsManager();
    return ads && ads->IsRewardedVideoReady();
}

bool canUseRewarded() {
    RewardedTimeManager* timer = RewardedTimeManager::shared();
    // No timer means no cool-down, so the answer is true, whereas a missing ads manager makes
    // isRewardedVideoReady false.
    return !timer || timer->CanUseRewarded();
}

void showRewardedVideo(std::function<void()> onReward) {
    AdsManager* ads = adsManager();
    if (!ads) {
        // onReward is dropped uncalled on this path.
        plat::Log::line("ADS_ no ads manager for a rewarded video");
        return;
    }
    ads->ShowRewardedVideo(std::move(onReward));
}

void rewardedAdUsed() {
    if (RewardedTimeManager* timer = RewardedTimeManager::shared()) {
        timer->RewardedAdUsed();
    }
}

} // namespace game::RewardedOffer
