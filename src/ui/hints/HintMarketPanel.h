#pragma once

#include "core/util/EventSubscription.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"
#include "services/RewardedTimeManager.h"
#include "ui/hints/HintPanelBase.h"

namespace plat {
class Button;
class Text;
} // namespace plat

namespace game {

class Location;

// The hint market panel, for an item with no hint left to spend: a rewarded ad for one hint.
// It keeps the location and item it was opened for until it is opened again.
class HintMarketPanel : public HintPanelBase {
public:
    plat::Handle<plat::Button> freeBtn;
    plat::Handle<plat::Text> freeText;
    plat::Action<> onHintReceived;
    plat::Handle<Findable> findable;
    plat::Handle<Location> loc;

    PanelType panelType() const override { return PanelType::MARKET; }
    void Show(Location* location, Findable* item, std::function<void()> onShown = nullptr);
    void hide() override;
    void init();
    void UpdateButtons();
    void adClicked();

    bool isInitialized() const { return isInitialized_; }

private:
    bool isInitialized_ = false;
    // Between Show and hide: the end of the cool-down wakes the free button.
    EventSubscription<RewardedTimeManager> rewardedAvailable_;
};

} // namespace game
