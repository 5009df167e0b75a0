#pragma once

#include <functional>

namespace game {

class AdsManager;

// The rewarded ad as the offers of hints and skips see it, through the main scene's ads manager
// and the free-hint cool-down. Without either (a scene being torn down) no ad is ready, the
// cool-down allows one and a show pays nothing.
namespace RewardedOffer {

AdsManager* adsManager();
bool isRewardedVideoReady();
bool canUseRewarded();
// onReward runs once, when the ad's reward is earned; a closed or failed ad runs nothing.
void showRewardedVideo(std::function<void()> onReward);
void rewardedAdUsed();

} // namespace RewardedOffer

} // namespace game
