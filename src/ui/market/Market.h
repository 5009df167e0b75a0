#pragma once

#include "core/util/EventSubscription.h"
#include "platform/scene/Handle.h"
#include "services/AdsManager.h"
#include "services/RewardedTimeManager.h"
#include "ui/dialogs/DialogOnWire.h"
#include "ui/market/MarketItemData.h"

#include <functional>
#include <vector>

namespace plat {
class Button;
}

namespace game {

class GameManager;
class MarketItem;

// The market dialog: a rewarded ad for one hint (which waits for the rewarded cool-down) or for
// one skip (which does not). It closes itself after either reward. A fresh instance per opening.
class Market : public DialogOnWire {
public:
    plat::Handle<plat::Button> freeButton;
    plat::Handle<plat::Button> freeSkipButton;
    std::vector<plat::Handle<MarketItem>> items;
    plat::Handle<GameManager> gm;

    void show(std::function<void()> onMarketClosed) override;
    using DialogOnWire::hide;
    void hide(std::function<void()> onClosed) override;
    void init();
    void updateUI();
    void OnRewardedLoaded() { updateUI(); }
    void showRewardedVideoForHint();
    void ShowRewardedForSkips();
    // An item's offer: its reward adds a hint and leaves the dialog open.
    void OnClicked(const MarketItemData& data);

    bool isInitialized() const { return isInitialized_; }
    void onDestroyed() override;

private:
    bool isInitialized_ = false;
    EventSubscription<AdsManager> adLoaded_;
    EventSubscription<RewardedTimeManager> rewardedAvailable_;
};

} // namespace game
