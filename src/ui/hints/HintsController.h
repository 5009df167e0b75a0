#pragma once

#include "core/hub/IBackClosable.h"
#include "core/hub/ILocationHints.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/hud/IUIItemClickable.h"

namespace plat {
class Button;
}

namespace game {

class Findable;
class HintButtonPanel;
class HintMarketPanel;
class HintPanelBase;
class HintShownPanel;
class Location;
class ResourceManager;

// The hints of the running location. A touched bar icon opens one of three panels: the hint text
// when a hint was spent on that item, else the use-hint button when the player owns a hint, else
// the market offer. Only the use-hint button spends a hint.
class HintsController : public plat::Component, public ILocationHints, public IBackClosable {
public:
    plat::Handle<HintButtonPanel> hintButtonPanel;
    plat::Handle<HintShownPanel> hintShownPanel;
    plat::Handle<HintMarketPanel> hintMarketPanel;
    plat::Handle<plat::Button> outsideClickToCloseHintBtn;
    plat::Handle<Location> location;
    plat::Action<IUIItemClickable*> onCurrentPanelClosed;

    void onStarted() override;
    void SetLocation(Location* loc) override;

    void ItemClicked(IUIItemClickable* item);
    void CloseCurrentPanel();
    void onUseHintClicked();
    void onHintReceived();
    void OnPanelShown(HintPanelBase* panel);
    void OnPanelClosed();
    void init(Location* loc);
    void reset();

    HintPanelBase* currentPanel() const { return currentPanel_.get(); }

    // IBackClosable: the open panel, as a touch beside it closes it.
    bool IsOpenForBack() const override { return currentPanel_.get() != nullptr; }
    int BackLayer() const override { return SCREEN_PANEL; }
    void CloseForBack() override { CloseCurrentPanel(); }
    IUIItemClickable* clickedItem() const { return clickedItem_.get(); }

private:
    bool currentIs(int type) const;
    void hideCurrent();
    // Sets the hint text panel to the item's text and picture; the findable of that index, or
    // null for the goal.
    Findable* prepareHintText(int itemIndex);
    // The location's findable of a bar icon; null for the goal.
    Findable* findableAt(int itemIndex) const;

    plat::Handle<HintPanelBase> currentPanel_;
    plat::Handle<IUIItemClickable> clickedItem_;
    bool bound_ = false;
};

} // namespace game
