/*
 * Opens the market dialog, keeps its two free-offer buttons in step with ad availability, and
 * grants a hint or a skip after a rewarded video. The first show runs init, which gathers the
 * items and listens to their clicks; each show then subscribes updateUI to the ad and cool-down
 * events. Rewards go to ResourceManager before the dialog's handle is checked, so they are granted
 * even if the dialog is gone when the video ends.
 */
#include "ui/market/Market.h"

#include "core/hub/GameManager.h"
#include "core/progress/ResourceManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "services/RewardedOffer.h"
#include "ui/hints/CollectHintFX.h"
#include "ui/market/MarketItem.h"

namespace game {

namespace {
// Walks the tree below t depth first, so an item precedes those nested in it. Components on t
// itself are not collected.
void collectItems(plat::Transform& t, std::vector<plat::Handle<MarketItem>>& out) {
    for (plat::Transform* child : t.children()) {
        for (MarketItem* item : child->gameObject().getComponents<MarketItem>()) {
            out.emplace_back(item);
        }
        collectItems(*child, out);
    }
}
} // namespace

void Market::show(std::function<void()> onMarketClosed) {
    if (!isInitialized_) {
        init();
    }
    DialogOnWire::show(std::move(onMarketClosed));
    plat::Handle<Market> self(this);
    auto refresh = [self] {
        if (Market* m = self.get()) {
            m->updateUI();
        }
    };
    adLoaded_.set(RewardedOffer::adsManager(), &AdsManager::OnRewardedLoaded, refresh);
    rewardedAvailable_.set(RewardedTimeManager::shared(), &RewardedTimeManager::OnRewardedBecameAvailable,
                           refresh);
    // The events report later changes only, so the state at opening is read here.
    updateUI();
}

// show guards this with isInitialized_; a second direct call would add another click listener to
// each item.
void Market::init() {
    isInitialized_ = true;
    gm = GameManager::shared();
    items.clear();
    collectItems(transform(), items);
    plat::Handle<Market> self(this);
    for (auto& h : items) {
        if (MarketItem* item = h.get()) {
            item->OnClicked.add([self](const MarketItemData& data) {
                if (Market* m = self.get()) {
                    m->OnClicked(data);
                }
            });
        }
    }
}

void Market::hide(std::function<void()> onClosed) {
    // Before the first show there is nothing to close, and onClosed is not called.
    if (!isInitialized_) {
        return;
    }
    adLoaded_.reset();
    DialogOnWire::hide(std::move(onClosed));
}

void Market::onDestroyed() {
    adLoaded_.reset();
    rewardedAvailable_.reset();
}

void Market::updateUI() {
    const bool ready = RewardedOffer::isRewardedVideoReady();
    if (plat::Button* b = freeButton.get()) {
        b->setInteractable(ready && RewardedOffer::canUseRewarded());
    }
    if (plat::Button* b = freeSkipButton.get()) {
        b->setInteractable(ready);
    }
}

void Market::showRewardedVideoForHint() {
    plat::Handle<Market> self(this);
    RewardedOffer::showRewardedVideo([self] {
        ResourceManager::shared().AddHint(1);
        if (Market* m = self.get()) {
            m->updateUI();
        }
        RewardedOffer::rewardedAdUsed();
        CollectHintFX::ShowFX(1, nullptr);
        // The handle is resolved again, because the calls since the last check may have removed
        // the dialog.
        if (Market* m = self.get()) {
            m->hide();
        }
    });
}

void Market::ShowRewardedForSkips() {
    plat::Handle<Market> self(this);
    RewardedOffer::showRewardedVideo([self] {
        ResourceManager::shared().AddSkip(1);
        if (Market* m = self.get()) {
            m->updateUI();
            m->hide();
        }
    });
}

// Item types other than SHOW_AD do nothing here. The reward callback captures nothing, so it does
// not depend on the dialog still existing.
void Market::OnClicked(const MarketItemData& data) {
    if (data.type == MarketItemType::SHOW_AD) {
        RewardedOffer::showRewardedVideo([] { ResourceManager::shared().AddHint(1); });
    }
}

} // namespace game
