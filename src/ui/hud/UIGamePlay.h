#pragma once

#include "core/hub/IGameplayBar.h"
#include "platform/locale/LocalizedString.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Ease.h"
#include "ui/hud/IUIItemClickable.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace plat {
class Button;
class RectTransform;
class Scrollbar;
class SkeletonAnimation;
class Text;
} // namespace plat

namespace game {

class Findable;
class HintsController;
class Location;
class ResourceManager;
class UIIconLastItem;
class UIItemIcon;

// The gameplay bar at the bottom of the screen while a location runs: one icon per findable in a
// scrolling row, the goal icon that rises once all are found, the hint and skip counts and the
// back button. A find scrolls to its icon and stamps it; the last find plays the last-item show.
class UIGamePlay : public plat::Component, public IGameplayBar {
public:
    static constexpr float STARTING_SCROLL_ITEM_DURATION = 2.0f;

    plat::Handle<HintsController> hintsController;
    plat::Handle<plat::Text> hintsCountText;
    plat::Handle<plat::Text> skipCountText;
    plat::Handle<plat::Button> marketButton;
    plat::Handle<plat::Button> skipMarketButton;
    plat::Handle<plat::RectTransform> skipMarketIcon;
    plat::Handle<plat::Button> settingsButton;
    plat::Handle<plat::Button> backButton;
    plat::Handle<plat::Scrollbar> bar; // 0 first icon, 1 last
    std::vector<plat::Handle<UIItemIcon>> uiItems;
    plat::Handle<UIIconLastItem> lastItem;
    plat::Handle<plat::RectTransform> bottomPanel;
    plat::Handle<plat::RectTransform> handCircling;
    plat::Handle<plat::SkeletonAnimation> papersSkAnim;
    float handStartRotation = 0.0f;
    float handEndRotation = 0.0f;
    plat::Handle<IUIItemClickable> selectedItem;
    glm::vec2 uiCameraSize{0.0f};

    void onEnabled() override;
    void onDisabled() override;
    void onStarted() override;

    void Init(Location* location, const plat::LocalizedString& clueText) override;
    void resetUIItemsState() override;
    plat::Handle<UIItemIcon> itemIcon(std::size_t i) const override {
        return i < uiItems.size() ? uiItems[i] : plat::Handle<UIItemIcon>();
    }
    void itemFound(Findable* findable, bool firstTime);
    void navigateToItem(int itemIndex);
    void navigateToItemAnimated(int itemIndex, float duration, plat::Ease ease,
                                std::function<void()> onComplete);
    void showScrollingAllTheElements() override;
    void showItemForLastElement(std::function<void()> showingCompleted) override;
    void showLastItemHintPanel() override;
    void itemClicked(IUIItemClickable* item);
    void onPanelClosedEvent(IUIItemClickable* item);
    void updateItemsDarkLightState();
    void UpdateResourceCount(int hintsCount);
    void OnHintCountChanged();
    void SkipCountChanged();
    void AddHintsCount(int initialHintsCount, int partialAddedHintsCount);
    void EnableUIButtons(bool enable);
    void backClicked();
    // The market dialog; the bar's buttons wait until it has closed.
    void openMarket();
    void settingsClicked();

    // The bar's value for an icon: i / (n - 1) over the running location's findables.
    float scrollValueFor(int itemIndex) const;

private:
    plat::Routine lastElementItemShowEffect(std::function<void()> showingCompleted);
    int findablesCount() const;

    std::weak_ptr<ResourceManager> counter_;
    plat::ListenerToken hintToken_ = 0;
    plat::ListenerToken skipToken_ = 0;
    plat::ListenerToken panelClosedToken_ = 0;
    plat::Handle<HintsController> panelClosedOn_;
};

} // namespace game
