/*
 * Offers a rewarded ad and, when it calls back, adds a hint, plays the collect effect and raises
 * onHintReceived. Show stores the location and item, opens the panel and subscribes to the end of
 * the rewarded cool-down; hide ends that subscription. UpdateButtons works out the button's state
 * afresh on each call.
 */
#include "ui/hints/HintMarketPanel.h"

#include "core/progress/ResourceManager.h"
#include "core/run/Findable.h"
#include "core/run/Location.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsHelper.h"
#include "services/RewardedOffer.h"
#include "ui/hints/CollectHintFX.h"
#include "ui/hints/HintAnalytics.h"

namespace game {

void HintMarketPanel::Show(Location* location, Findable* item, std::function<void()> onShown) {
    loc = location;
    if (location) {
        AnalyticsHelper::logHintMarketOpened(location->locName(), HintAnalytics::itemNameFor(location, item));
    }
    HintPanelBase::show(item, std::move(onShown));
    findable = item;
    if (!isInitialized_) {
        init();
    }
    UpdateButtons();
    // The listener holds a handle because the manager is shared and does not belong to the panel.
    plat::Handle<HintMarketPanel> self(this);
    rewardedAvailable_.set(RewardedTimeManager::shared(), &RewardedTimeManager::OnRewardedBecameAvailable,
                           [self] {
                               if (HintMarketPanel* p = self.get()) {
                                   p->UpdateButtons();
                               }
                           });
}

void HintMarketPanel::hide() {
    // Dropped as the slide down starts, so a panel on its way out no longer reacts.
    rewardedAvailable_.reset();
    HintPanelBase::hide(std::function<void()>());
}

void HintMarketPanel::init() {
    isInitialized_ = true;
    UpdateButtons();
    if (plat::Text* t = freeText.get()) {
        t->setText("1");
    }
}

void HintMarketPanel::UpdateButtons() {
    if (plat::Button* b = freeBtn.get()) {
        b->setInteractable(RewardedOffer::isRewardedVideoReady() && RewardedOffer::canUseRewarded());
    }
}

void HintMarketPanel::adClicked() {
    plat::Handle<HintMarketPanel> self(this);
    RewardedOffer::showRewardedVideo([self] {
        HintMarketPanel* p = self.get();
        if (!p) {
            return;
        }
        // Logs the location and item kept by Show, as the callback carries neither.
        if (Location* l = p->loc.get()) {
            AnalyticsHelper::logHintMarketAction("rewarded", l->locName(),
                                                 HintAnalytics::itemNameFor(l, p->findable.get()));
        }
        // Must come before ShowFX, which subtracts the gain from HintsCount to find the number to
        // count up from.
        ResourceManager::shared().AddHint(1);
        CollectHintFX::ShowFX(1, nullptr);
        RewardedOffer::rewardedAdUsed();
        p->UpdateButtons();
        p->onHintReceived.invoke();
    });
}

} // namespace game
