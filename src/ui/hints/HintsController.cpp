/*
 * Decides which hint panel answers a touched icon and tracks the one that is open. ItemClicked
 * remembers the icon and picks a panel; onUseHintClicked spends a hint and leads on to the text;
 * onHintReceived leads from the market back to the use button. The panels report through
 * onPanelShown and onPanelHidden, which set currentPanel_ and switch the catcher, so onStarted
 * must have bound those events before the first touch. The location has to be set before a touch
 * too, as texts and findables are looked up in it.
 */
#include "ui/hints/HintsController.h"

#include "core/progress/ResourceManager.h"
#include "core/run/Findable.h"
#include "core/run/Location.h"
#include "core/texts/HintData.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/hints/HintAnalytics.h"
#include "ui/hints/HintButtonPanel.h"
#include "ui/hints/HintMarketPanel.h"
#include "ui/hints/HintShownPanel.h"

#include <initializer_list>

namespace game {

void HintsController::SetLocation(Location* loc) {
    location = loc;
}

namespace {
constexpr const char* kClueCardPicture = "\U0001F50E"; // a magnifying glass

// Empty when there is no sprite renderer or no sprite on it; prepareHintText then falls back to
// the magnifying glass.
std::string pictureOf(const plat::GameObject& go) {
    const auto* sr = go.getComponent<plat::SpriteRenderer>();
    return sr && sr->sprite() ? sr->sprite()->picture : std::string();
}
} // namespace

void HintsController::onStarted() {
    for (HintPanelBase* p : {static_cast<HintPanelBase*>(hintButtonPanel.get()),
                             static_cast<HintPanelBase*>(hintShownPanel.get()),
                             static_cast<HintPanelBase*>(hintMarketPanel.get())}) {
        if (p) {
            p->activatePanel(false);
        }
    }
    currentPanel_.reset();
    // The panels are put away on every start, but the handlers are added only once; a second set
    // would run each reaction twice per event.
    if (!bound_) {
        bound_ = true;
        plat::Handle<HintsController> self(this);
        if (HintButtonPanel* b = hintButtonPanel.get()) {
            b->onUseHintClicked.add([self] {
                if (HintsController* c = self.get()) {
                    c->onUseHintClicked();
                }
            });
        }
        if (HintMarketPanel* m = hintMarketPanel.get()) {
            m->onHintReceived.add([self] {
                if (HintsController* c = self.get()) {
                    c->onHintReceived();
                }
            });
        }
        for (HintPanelBase* p : {static_cast<HintPanelBase*>(hintButtonPanel.get()),
                                 static_cast<HintPanelBase*>(hintShownPanel.get()),
                                 static_cast<HintPanelBase*>(hintMarketPanel.get())}) {
            if (!p) {
                continue;
            }
            p->onPanelShown.add([self](HintPanelBase* shown) {
                if (HintsController* c = self.get()) {
                    c->OnPanelShown(shown);
                }
            });
            p->onPanelHidden.add([self] {
                if (HintsController* c = self.get()) {
                    c->OnPanelClosed();
                }
            });
        }
    }
    if (plat::Button* catcher = outsideClickToCloseHintBtn.get()) {
        catcher->gameObject().setActive(false);
    }
}

void HintsController::init(Location* loc) {
    location = loc;
}

void HintsController::reset() {
    location = nullptr;
}

bool HintsController::currentIs(int type) const {
    const HintPanelBase* p = currentPanel_.get();
    return p && static_cast<int>(p->panelType()) == type;
}

// Unlike CloseCurrentPanel, this raises no onCurrentPanelClosed, so the bar keeps its icon
// selected while one panel gives way to another.
void HintsController::hideCurrent() {
    if (HintPanelBase* p = currentPanel_.get()) {
        p->hide();
    }
}

Findable* HintsController::findableAt(int itemIndex) const {
    Location* loc = location.get();
    // With 12 findables, indices 0 to 11 name one; 12, which is the goal icon's index, fails the
    // check and gives null.
    if (!loc || itemIndex < 0 || itemIndex >= static_cast<int>(loc->findables.size())) {
        return nullptr;
    }
    return loc->findables[static_cast<std::size_t>(itemIndex)].get();
}

Findable* HintsController::prepareHintText(int itemIndex) {
    Location* loc = location.get();
    Findable* findable = findableAt(itemIndex);
    if (HintShownPanel* shown = hintShownPanel.get()) {
        const HintData* data = HintAnalytics::hintDataFor(loc, itemIndex);
        // Without a text the message is emptied, so the words of the item shown before do not
        // stay.
        shown->setMessage(data ? data->hintText() : std::string());
        std::string picture;
        // A findable gives its icon picture, or its sprite's picture if that is empty; the goal
        // gives its sprite's picture.
        if (findable) {
            picture =
                findable->uiIconPicture.empty() ? pictureOf(findable->gameObject()) : findable->uiIconPicture;
        } else if (plat::GameObject* goal = loc ? loc->lastElementObject() : nullptr) {
            picture = pictureOf(*goal);
        }
        shown->setItemPicture(picture.empty() ? kClueCardPicture : picture);
    }
    return findable;
}

void HintsController::ItemClicked(IUIItemClickable* item) {
    if (!item) {
        return;
    }
    // Stored before a panel is chosen, because the use button and the close event act on this item
    // later.
    clickedItem_ = item;
    const int i = item->getItemIndex();
    ResourceManager& hm = ResourceManager::shared();
    if (hm.IsHintUsedFor(location.get(), i)) {
        // Runs even if the text panel is already open: a touch on another item with a spent hint
        // then swaps words and picture in place, with no new show.
        Findable* findable = prepareHintText(i);
        if (currentIs(static_cast<int>(PanelType::HINT_SHOWN))) {
            return;
        }
        hideCurrent();
        if (HintShownPanel* shown = hintShownPanel.get()) {
            shown->show(findable);
        }
    } else if (hm.HasEnoughHints()) {
        // An open use button can stay as it is, since it spends on clickedItem_, which is already
        // the new icon.
        if (currentIs(static_cast<int>(PanelType::HINT_BTN))) {
            return;
        }
        hideCurrent();
        if (HintButtonPanel* b = hintButtonPanel.get()) {
            b->show();
        }
    } else {
        if (currentIs(static_cast<int>(PanelType::MARKET))) {
            return;
        }
        hideCurrent();
        if (HintMarketPanel* m = hintMarketPanel.get()) {
            m->Show(location.get(), findableAt(i));
        }
    }
}

void HintsController::CloseCurrentPanel() {
    HintPanelBase* p = currentPanel_.get();
    if (!p) {
        return;
    }
    p->hide();
    // The bar listens to this to release its icon; it gets the last touched one, or null if that
    // is gone.
    onCurrentPanelClosed.invoke(clickedItem_.get());
}

void HintsController::onUseHintClicked() {
    IUIItemClickable* item = clickedItem_.get();
    HintButtonPanel* b = hintButtonPanel.get();
    if (!item || !b) {
        return;
    }
    const int i = item->getItemIndex();
    // Spent once: a second press while the panel slides down finds the hint already used. With
    // none left (spent elsewhere meanwhile) the text stays hidden and the market opens.
    ResourceManager& hm = ResourceManager::shared();
    if (!hm.IsHintUsedFor(location.get(), i) && !hm.UseHint(location.get(), i)) {
        hideCurrent();
        if (HintMarketPanel* m = hintMarketPanel.get()) {
            m->Show(location.get(), findableAt(i));
        }
        return;
    }
    plat::Handle<HintsController> self(this);
    // The text panel opens from the hide callback, after the use button's panel is done. The index
    // is copied, so a touch on another icon meanwhile does not change which item the text is
    // about.
    b->hide([self, i] {
        HintsController* c = self.get();
        if (!c) {
            return;
        }
        Findable* findable = c->prepareHintText(i);
        if (HintShownPanel* shown = c->hintShownPanel.get()) {
            shown->show(findable);
        }
    });
}

// clickedItem_ is left alone, so the use button that opens now spends on the item that led to the
// market.
void HintsController::onHintReceived() {
    hideCurrent();
    if (HintButtonPanel* b = hintButtonPanel.get()) {
        b->show();
    }
}

// Follows the panel's own report rather than the call to show, so the catcher is switched on
// together with currentPanel_.
void HintsController::OnPanelShown(HintPanelBase* panel) {
    currentPanel_ = panel;
    if (plat::Button* catcher = outsideClickToCloseHintBtn.get()) {
        catcher->gameObject().setActive(true);
    }
}

void HintsController::OnPanelClosed() {
    currentPanel_.reset();
    if (plat::Button* catcher = outsideClickToCloseHintBtn.get()) {
        catcher->gameObject().setActive(false);
    }
}

} // namespace game
