#pragma once

#include <functional>

namespace game {

// The rewarded ad as the hint offers see it: whether one can be shown now (an ad is ready and, for
// a hint, the cool-down allows one), showing it with a reward handler, and starting the cool-down.
// The ads stand-in has no rewarded video yet, so no ad is ever ready and a show pays nothing.
namespace RewardedOffer {

bool isRewardedVideoReady();
bool canUseRewarded();
void showRewardedVideo(std::function<void()> onReward);
void rewardedAdUsed();

} // namespace RewardedOffer

} // namespace game
