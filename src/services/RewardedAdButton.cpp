/*
 * Keeps a button in step with the shared cool-down timer while the component is enabled. Enabling
 * draws the present state and subscribes to three timer events: the two availability events redraw
 * everything, while the tick only rewrites the text. Disabling or destroying removes the
 * subscriptions. The bar does not follow the ticks but runs on one linear tween that lasts for the
 * time left.
 */
#include "services/RewardedAdButton.h"

#include "core/util/Utils.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/RewardedTimeManager.h"

#include <cmath>

namespace game {

void RewardedAdButton::Init() {
    if (!button) {
        button = gameObject().getComponent<plat::Button>();
    }
}

void RewardedAdButton::onEnabled() {
    Init();
    if (timerBg) {
        timerBg->setActive(false);
    }
    if (timerText) {
        timerText->setText("");
    }
    UpdateComponents();
    RewardedTimeManager* timer = RewardedTimeManager::shared();
    // A held token means the handlers are already in place, so enabling again adds no second set.
    if (!timer || availableToken_) {
        return;
    }
    // The handlers hold a handle instead of this, so a call after the component is gone does
    // nothing.
    plat::Handle<RewardedAdButton> self(this);
    auto update = [self] {
        if (self) {
            self->UpdateComponents();
        }
    };
    availableToken_ = timer->OnRewardedBecameAvailable.add(update);
    unavailableToken_ = timer->OnRewardedBecameUnavailable.add(update);
    tickToken_ = timer->OnTimeTick.add([self](int seconds) {
        if (self) {
            self->OnTimeTick(seconds);
        }
    });
}

void RewardedAdButton::unsubscribe() {
    if (RewardedTimeManager* timer = RewardedTimeManager::shared()) {
        if (availableToken_) {
            timer->OnRewardedBecameAvailable.remove(*availableToken_);
        }
        if (unavailableToken_) {
            timer->OnRewardedBecameUnavailable.remove(*unavailableToken_);
        }
        if (tickToken_) {
            timer->OnTimeTick.remove(*tickToken_);
        }
    }
    // Cleared even when the timer is gone, or the next onEnabled would take itself for subscribed.
    availableToken_.reset();
    unavailableToken_.reset();
    tickToken_.reset();
}

void RewardedAdButton::onDisabled() {
    unsubscribe();
}

void RewardedAdButton::onDestroyed() {
    unsubscribe();
}

void RewardedAdButton::UpdateComponents() {
    RewardedTimeManager* timer = RewardedTimeManager::shared();
    const bool cooling = timer && !timer->CanUseRewarded();
    // A redraw during a cool-down would otherwise leave two tweens writing the same fill amount.
    if (progressImage) {
        engine().tweens().killTweensOf(*progressImage);
    }
    if (button) {
        button->setInteractable(!cooling);
    }
    if (timerBg) {
        timerBg->setActive(cooling);
    }
    if (!progressImage) {
        return;
    }
    progressImage->gameObject().setActive(cooling);
    if (!cooling) {
        return;
    }
    // The timer is not null here, because cooling is true only with a timer.
    const float percent = timer->TimeLeftPercent();
    // A cool-down of length 0 has no share left to show: the bar stays full.
    progressImage->setFillAmount(std::isfinite(percent) ? percent : 1.0f);
    if (timer->TimeLeft() <= 0) {
        return;
    }
    // A bar at 0.25 with 30 s left drains from 0.25 to 0 in 30 s.
    plat::Handle<plat::Image> bar(progressImage.get());
    engine()
        .tweens()
        .to<float>(
            *progressImage, [bar] { return bar ? bar->fillAmount() : 0.0f; },
            [bar](const float& v) {
                if (bar) {
                    bar->setFillAmount(v);
                }
            },
            0.0f, static_cast<float>(timer->TimeLeft()))
        .setEase(plat::Ease::Linear);
}

void RewardedAdButton::OnTimeTick(int seconds) {
    if (timerText) {
        timerText->setText(Utils::ConvertSecondsToHumanReadableTime(seconds, false, true));
    }
}

} // namespace game
