/*
 * Gives fixed answers: the cool-down always allows an ad, none is ever ready, and the reward
 * handler is dropped uncalled.
 */
#include "ui/hints/RewardedOffer.h"

#include "platform/log/Log.h"

namespace game::RewardedOffer {

bool isRewardedVideoReady() {
    return false;
}

bool canUseRewarded() {
    return true;
}

void showRewardedVideo(std::function<void()> /*onReward*/) {
    plat::Log::line("ADS_ no rewarded video is loaded");
}

void rewardedAdUsed() {}

} // namespace game::RewardedOffer
